// From one level into the next through the program: build index 3 solved by its
// flow timeline, the next-level button pressed, the leaderboard played, level 4 loaded.

#include "ProgramRun.h"
#include "engine/core/PreferenceStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace {

TEST(FlowRun, SolvingLevelThreeAndPressingNextEndsInLevelFourWithTheProgressStored) {
    apptest::TempFolder dir;
    const auto data = dir / "data";
    const apptest::Result r = apptest::RunProgram(
        dir, "--headless --scene 3 --input '" BRIMFUL_ASSETS_DIR "/solutions/flow.json' --data-dir '" + data.string() +
                 "' --frames 3000");
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json line = nlohmann::json::parse(r.out);
    EXPECT_EQ(line.at("scene"), "level_004");
    EXPECT_EQ(line.at("frames"), 3000);

    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, std::string, std::less<>> strings;
    ASSERT_TRUE(engine::PreferenceStore::Parse(apptest::ReadText(data / engine::PreferenceStore::kFileName), ints, strings));
    EXPECT_EQ(ints["Scene"], 4);
    EXPECT_EQ(ints["LevelNumber"], 2) << "raised by one from its default of 1";
    ASSERT_TRUE(ints.contains("CurrentRank"));
    EXPECT_LT(ints["CurrentRank"], 1200) << "the level's rank calculator starts players at 1200";
    EXPECT_GE(ints["CurrentRank"], 1);
}

}  // namespace
