/*
 * Checks what LevelProbe reads out of a running engine into a RunSummary: whether the restart
 * button rolled, and the lines, ink and ink budget of a drawing. Both tests load a fixture scene
 * through GameHarness, act on it, run frames so the effects take hold, and then read the summary.
 */
#include "app/LevelProbe.h"
#include "game/ui/UIRestartButtonController.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelProbe, ReportsTheRestartButtonRollingAlsoOnceTheLevelsEndHidItFromView) {
    gametest::GameHarness game;
    // The level at build index 2, where its level manager leaves it.
    auto& loader = *game.Engine().GetSubsystem<engine::data::DataLoader>();
    const auto level = loader.SceneFileOutside(gametest::FixturePath("game/ui/fixtures/level_end.json"));
    // The same scene fills indices 0 to 2, because the list must reach index 2 for the level to
    // load there.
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
    // The roll has to be reported though the button is now inactive, so this guards the premise of
    // the last check.
    ASSERT_FALSE(restart->GetGameObject().IsActiveInHierarchy());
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
    // The tap counts as neither a line nor ink, so one line remains. The stroke's x values 540,
    // 657, 774 and 891 leave three gaps of 117 pixels, 1 unit each, of which two count as ink:
    // 2.0.
    EXPECT_EQ(summary.lines, 1);
    EXPECT_DOUBLE_EQ(summary.ink, 2.0);
    EXPECT_DOUBLE_EQ(summary.inkBudget, 100.0);
}

}  // namespace
