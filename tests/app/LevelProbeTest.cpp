/*
 * Drives real scenes through a GameHarness and checks what LevelProbe writes into a RunSummary.
 * Frames must be run between loading or input and a reading, since the probe reports the state the
 * engine has reached. ReadOutcome is called on one probe object kept across frames, while ReadInk
 * is static and needs only the engine. Expected figures come from the scene as loaded or from the
 * input's geometry.
 */
#include "app/LevelProbe.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/BallCollector.h"
#include "game/ui/UIRestartButtonController.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

TEST(LevelProbe, ReportsTheRestartButtonRollingAlsoOnceTheLevelsEndHidItFromView) {
    gametest::GameHarness game;
    // The level at build index 2, where its level manager leaves it.
    auto& loader = *game.Engine().GetSubsystem<engine::data::DataLoader>();
    const auto level = loader.SceneFileOutside(gametest::FixturePath("game/ui/fixtures/level_end.json"));
    // The same fixture fills all three slots, so that build index 2 exists.
    game.Engine().SetBuildList({level, level, level});
    ASSERT_TRUE(game.LoadBuildIndex(2));
    game.RunFrames(1);
    app::LevelProbe probe;
    app::RunSummary summary;
    probe.ReadOutcome(game.Engine(), summary);
    EXPECT_FALSE(summary.restartRolled);

    auto* restart = game.Engine().FindObjectOfType<VornGames::UIRestartButtonController>();
    ASSERT_NE(restart, nullptr);
    restart->Roll();
    restart->HideRestartButton();
    game.RunFrames(30);
    ASSERT_FALSE(restart->GetGameObject().IsActiveInHierarchy());
    // The probe and summary of the first reading are used again, so the flag has to turn from
    // false to true while the button's object is inactive.
    probe.ReadOutcome(game.Engine(), summary);
    EXPECT_TRUE(summary.restartRolled);
}

}  // namespace

namespace {

TEST(LevelProbe, ReportsTheLinesOnScreenTheirInkAndTheBudget) {
    gametest::GameHarness game;
    ASSERT_TRUE(game.Load(gametest::FixturePath("game/input/fixtures/drawing.json")));
    // A tap (no ink) and a stroke whose points lie 1 unit apart (the first is the first move).
    game.Play(R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 540, "y": 1170}]},
                             {"frame": 1, "touches": [{"id": 0, "phase": "Ended", "x": 540, "y": 1170}]}],
                  "strokes": [{"start": 3, "points": [[540, 600], [657, 600], [774, 600], [891, 600]]}]})");
    game.RunFrames(10);
    app::RunSummary summary;
    app::LevelProbe::ReadInk(game.Engine(), summary);
    EXPECT_EQ(summary.lines, 1);
    // The line begins at the first move, x = 657, not at the touch at 540. It runs 657 to 774 to
    // 891, two steps of 117 pixels at 1 unit each, so 2.0 and not 3.0.
    EXPECT_DOUBLE_EQ(summary.ink, 2.0);
    EXPECT_DOUBLE_EQ(summary.inkBudget, 100.0);
}

}  // namespace

namespace {

// The level's balls of the liquids its cups take, as loaded.
int BallsForTheCups(engine::Engine& e) {
    // Counts pairs of cup and ball: a ball whose liquid two cups accept counts twice, once in each
    // cup's share of the sum.
    int balls = 0;
    for (const auto* cup : e.FindObjectsOfType<VornGames::BallCollector>())
        for (const auto* ball : e.FindObjectsOfType<VornGames::Ball2D>())
            if (ball->LiquidType() == cup->LiquidTypeAccept()) ++balls;
    return balls;
}

TEST(LevelProbe, ATwoCupLevelsTotalIsTheSumOfItsCupsAndCollectedNeverExceedsIt) {
    for (const int level : {9, 10, 17}) {
        SCOPED_TRACE("level " + std::to_string(level));
        gametest::GameHarness game;
        game.Engine().GetPrefs().SetString("Nickname", "Tester");  // no first-run popup
        game.Engine().GetPrefs().SetInt("Scene", level);            // the level manager keeps this level
        ASSERT_TRUE(game.LoadBuildIndex(level));
        ASSERT_EQ(game.Engine().FindObjectsOfType<VornGames::BallCollector>().size(), 2u) << "a two-cup level";
        // Counted before the solution plays, so the balls are those the level starts with.
        const int expected = BallsForTheCups(game.Engine());
        char solution[16];
        std::snprintf(solution, sizeof solution, "%03d.json", level);
        game.PlayFile(std::filesystem::path(BRIMFUL_ASSETS_DIR) / "solutions" / solution);
        app::LevelProbe probe;
        app::RunSummary summary;
        int most = 0;
        for (int frame = 0; frame < 1200; ++frame) {
            game.RunFrames(1);
            probe.ReadOutcome(game.Engine(), summary);
            // Were the next level to open, `expected` would belong to another scene, so this is
            // checked before the totals.
            ASSERT_EQ(game.Engine().ActiveBuildIndex(), level) << "frame " << frame;
            ASSERT_EQ(summary.total, expected) << "frame " << frame;
            ASSERT_LE(summary.collected, summary.total) << "frame " << frame;
            // Keeps the peak, as the last frame need not hold the highest count.
            most = std::max(most, summary.collected);
        }
        // Strictly more than half: if the cups share the balls equally, one full cup reaches only
        // half, so the other must have collected too.
        EXPECT_GT(most, expected / 2) << "the solution fills both cups";
    }
}

}  // namespace
