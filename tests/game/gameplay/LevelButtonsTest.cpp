// The level's rules reach the level-end buttons: the first star shows the
// next-level button, a stall or lost water rolls the restart button, and a level
// with all three stars never offers the restart.

#include "tests/game/gameplay/GameplayScene.h"

#include "game/gameplay/BallWentOutOfSightCatcher.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/ui/UIRestartButtonController.h"

#include <gtest/gtest.h>

using gametest::BallAt;
using gametest::GameHarness;

namespace {

const std::string kButtons = R"({"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
      {"name": "Restart", "components": [
        {"type": "RectTransform", "anchoredPosition": [-300, -1000], "sizeDelta": [200, 200]},
        {"type": "Image"}, {"type": "Button"},
        {"type": "UIRestartButtonController", "button": "Canvas/Restart", "rt": "Canvas/Restart",
         "oneLoopDurationInSecs": 0.5, "tweenerLoopCount": 1, "scaleFactor": 0.8, "scaleDurationInSecs": 0.25}]},
      {"name": "NextHolder", "components": [
        {"type": "RectTransform", "anchoredPosition": [300, -1000], "sizeDelta": [200, 200]},
        {"type": "UINextLevelButtonController", "button": "Canvas/NextHolder/Next", "rt": "Canvas/NextHolder/Next",
         "tweenerScaleSize": 1.2, "tweenerDurationInSecs": 0.5, "tweenerEase": "InOutSine", "buttonHideDurationInSecs": 0.4}],
       "children": [{"name": "Next", "components": [{"type": "RectTransform", "sizeDelta": [200, 200]}, {"type": "Image"}, {"type": "Button"}]}]}]})";

std::string Level(int thirdStarPercentage, int trackedPercentage = 0) {
    return kButtons + fmt::format(R"(,
        {{"name": "Judge", "components": [{{"type": "LevelCompletionSuccessManager",
          "firstStarPercentage": 50, "secondStarPercentage": 50, "thirdStarPercentage": {}}}]}},
        {{"name": "Tracker", "components": [{{"type": "BoxCollider2D", "isTrigger": true, "size": [12, 22]}},
          {{"type": "BallManager", "waitTimeToTriggerRestartButton": 0.5, "liquidTypes": ["Water"],
            "minMagnitudeToBeStable": 0.05, "percentageOfTotalBalls": {}}}]}},
        {{"name": "Catcher", "position": [0, -9], "components": [{{"type": "BoxCollider2D", "isTrigger": true, "size": [12, 1]}},
          {{"type": "BallCatcher"}}]}},
        {{"name": "OutOfSight", "components": [{{"type": "BallWentOutOfSightCatcher", "amountOfBallsNeededToRestartLevel": 1}}]}},
        {{"template": "Cup", "name": "Cup", "position": [0, -3]}})",
                                  thirdStarPercentage, trackedPercentage);
}

bool Rolling(GameHarness& game) {
    return game.Engine().FindObjectOfType<VornGames::UIRestartButtonController>()->IsRolling();
}

TEST(LevelButtonsTest, TheFirstStarShowsTheNextLevelButtonAndAStallRollsTheRestart) {
    GameHarness game;
    // Two water balls: one drops into the cup (the first star at 50 %), one rests beside it.
    ASSERT_TRUE(gametest::LoadScene(game, Level(100) + "," + gametest::FloorAt(-4.0f) + "," + BallAt("In", "Water", 0, 0) +
                                              "," + BallAt("Beside", "Water", 3, -3.6f)));
    game.RunFrames(2);
    EXPECT_FALSE(game.Engine().Find("Canvas/NextHolder/Next"));  // hidden until the first star
    game.RunFrames(90);
    EXPECT_TRUE(game.Engine().Find("Canvas/NextHolder/Next"));
    game.RunFrames(60);
    EXPECT_TRUE(Rolling(game));
}

TEST(LevelButtonsTest, LostWaterRollsTheRestart) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Level(100) + "," + BallAt("Lost", "Water", 3, 0) + "," +
                                              BallAt("Kept", "Water", 0, 0)));
    game.RunFrames(60);
    EXPECT_TRUE(Rolling(game));
}

TEST(LevelButtonsTest, NoRestartOfferAfterTheThirdStar) {
    GameHarness game;
    // One star per collected ball: three balls into the cup earn all three; a fourth,
    // dropped beside the cup from high up, is lost later.
    ASSERT_TRUE(gametest::LoadScene(game, Level(0, 100) + "," + BallAt("A", "Water", -0.2f, 0) + "," +
                                              BallAt("B", "Water", 0.2f, 1.5f) + "," + BallAt("C", "Water", 0, 3.0f) +
                                              "," + BallAt("Lost", "Water", 3, 9.0f)));
    game.RunFrames(240);
    ASSERT_EQ(game.Engine().Find("OutOfSight")->GetComponent<VornGames::BallWentOutOfSightCatcher>()->CurrentAmountOfBallsWentOut(), 1);
    ASSERT_TRUE(game.Engine().Find("Judge")->GetComponent<VornGames::LevelCompletionSuccessManager>()->isThirdStarEarned);
    EXPECT_FALSE(Rolling(game));
}

}  // namespace
