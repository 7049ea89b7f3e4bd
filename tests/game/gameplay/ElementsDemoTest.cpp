// The elements demo played with its touch timeline: the drawn line leads the
// water through the teleporter into its cup, lava burns through the plank into
// its own, and the run earns a star.

#include "tests/game/gameplay/GameplayScene.h"

#include "engine/data/DataLoader.h"
#include "game/gameplay/BallCollector.h"
#include "game/gameplay/ColorPaletteAdjuster.h"
#include "game/gameplay/GravityChanger.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"

#include <gtest/gtest.h>

using gametest::GameHarness;

namespace {

int Collected(GameHarness& game, const char* cup) {
    return game.Engine().Find(cup)->GetComponent<VornGames::BallCollector>()->CollectedBallCount();
}

TEST(ElementsDemoTest, TheTimelineFillsTwoCupsOfDifferentLiquidsAndEarnsAStar) {
    GameHarness game;
    auto demo = game.Engine().GetSubsystem<engine::data::DataLoader>()->Demo("elements");
    ASSERT_TRUE(demo);
    ASSERT_TRUE(game.Engine().LoadSceneNow(*demo));
    game.PlayFile(std::filesystem::path(BRIMFUL_ASSETS_DIR) / "solutions" / "elements.json");
    game.RunFrames(900);
    const auto& judge = *game.Engine().FindObjectOfType<VornGames::LevelCompletionSuccessManager>();
    ASSERT_GT(judge.TotalBallCount(), 0) << "a level that reports no balls is never solved";
    EXPECT_GE(Collected(game, "Cups/WaterCup"), 1);
    EXPECT_GE(Collected(game, "Cups/LavaCup"), 1);
    EXPECT_TRUE(judge.isFirstStarEarned);
    // Two taps on the gravity button flipped it there and back.
    EXPECT_EQ(game.Engine().FindObjectOfType<VornGames::GravityChanger>()->CurrentGravity(),
              VornGames::GravityChanger::Gravity::On);
    EXPECT_EQ(game.Engine().Find("Drawing/Palettes")->GetComponent<VornGames::ColorPaletteAdjuster>()->ColorPaletteIndex(), 1);
}

}  // namespace
