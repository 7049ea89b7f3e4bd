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
    probe.ReadOutcome(game.Engine(), summary);
    EXPECT_TRUE(summary.restartRolled);
}

}  // namespace
