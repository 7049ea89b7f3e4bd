// The scene check refuses a level whose star amount exceeds the balls its cups
// count: single precision makes 100 % of 15 balls need 16.

#include "tests/game/gameplay/GameplayScene.h"

#include "engine/data/SceneCheck.h"

#include <gtest/gtest.h>

#include <fstream>

using gametest::GameHarness;

namespace {

// A build of one level with `balls` balls (one of them lava, for its cup), a water
// cup, a lava cup and the star percentages.
engine::data::CheckReport CheckLevel(GameHarness& game, int balls, int third) {
    // The harness only lends its data folder; the check runs on an engine of its own. Use a new
    // harness for each call, because copying layers.json onto an existing file throws.
    const auto assets = game.DataFolder() / "assets";
    std::filesystem::create_directories(assets / "scenes");
    for (const char* folder : {"templates", "data"})
        std::filesystem::copy(std::filesystem::path(BRIMFUL_ASSETS_DIR) / folder, assets / folder,
                              std::filesystem::copy_options::recursive);
    std::filesystem::copy(std::filesystem::path(BRIMFUL_ASSETS_DIR) / "layers.json", assets / "layers.json");
    std::string objects = fmt::format(
        R"({{"name": "Judge", "components": [{{"type": "LevelCompletionSuccessManager", "firstStarPercentage": 30,
             "secondStarPercentage": 60, "thirdStarPercentage": {}}}]}},
           {{"template": "Cup", "name": "Cup", "position": [0, -6]}},
           {{"template": "Cup", "name": "LavaCup", "position": [2, -6], "overrides": {{"": {{"BallCollector": {{"LiquidTypeAccept": "Lava"}}}}}}}},
           {{"template": "WaterBall", "name": "Hidden", "active": false}},
           {{"template": "LavaBall", "name": "Lava", "position": [2, 0]}})",
        third);
    // One less than `balls`, since the lava ball is part of the total: for 15 there are 14 water
    // balls here. The inactive "Hidden" ball is in neither number, and the checker must leave it
    // out as well.
    for (int i = 0; i < balls - 1; ++i) objects += fmt::format(",{}", gametest::BallAt(fmt::format("B{}", i), "Water", 0.0f, 0.5f * i));
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // on disk before the checker reads it.
    std::ofstream(assets / "scenes" / "level.json") << R"({"name": "level", "objects": [)" << objects << "]}";
    std::ofstream(assets / "build.json") << R"({"scenes": ["scenes/level.json"]})";
    auto engine = VornGames::CreateBareEngine({});
    return engine::data::CheckScenes(*engine, assets);
}

TEST(StarCheckTest, AStarAboveTheBallTotalIsAnErrorNamingTheField) {
    GameHarness game;
    const auto report = CheckLevel(game, 15, 100);
    // Exactly one error also shows that the stars at 30 % and 60 % pass. It must be an assertion,
    // because the lines below read errors[0].
    ASSERT_EQ(report.ErrorCount(), 1);
    EXPECT_NE(report.errors[0].find("thirdStarPercentage"), std::string::npos) << report.errors[0];
    EXPECT_NE(report.errors[0].find("needs 16 balls at 100 %, but the cups count only 15"), std::string::npos)
        << report.errors[0];
}

// 14 balls at 100 % come out as 14, without the extra ball that 15 would need. At 90 % the 15
// balls need 15 / 100 * 90 = 13.5, rounded up to 14, which the cups can still deliver.
TEST(StarCheckTest, ReachableStarsPass) {
    for (const auto& [balls, third] : {std::pair{14, 100}, std::pair{15, 90}, std::pair{10, 100}}) {
        GameHarness game;
        const auto report = CheckLevel(game, balls, third);
        EXPECT_EQ(report.ErrorCount(), 0) << balls << " balls at " << third << " %: "
                                          << (report.errors.empty() ? "" : report.errors[0]);
    }
}

}  // namespace
