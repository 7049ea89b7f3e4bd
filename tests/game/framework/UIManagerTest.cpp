// The canvas layout found by child indices, the canvas of the scene's role,
// and the next-level, restart and lose buttons wired to the role loader.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/SceneSystem.h"
#include "game/framework/UIManager.h"
#include "tests/support/GameHarness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace {

std::filesystem::path Fixture(const char* name) {
    return gametest::FixturePath(std::string("game/framework/fixtures/") + name + ".json");
}

// Doubled braces are literal ones in a format string, while {0} and {1} are each used twice so
// that the touch ends where it began.
std::string Tap(float x, float y) {
    return fmt::format(R"({{"frames": [{{"frame": 0, "touches": [{{"id": 0, "phase": "Began", "x": {0}, "y": {1}}}]}},
                                       {{"frame": 1, "touches": [{{"id": 0, "phase": "Ended", "x": {0}, "y": {1}}}]}}]}})",
                       x, y);
}

// Screen points of the template's buttons (offsets from the screen's centre).
constexpr float kNextX = 740, kLoseX = 340, kEndY = 270;

// Finds the canvas by position and not by name. Both the GameCanvas object and the child index
// have to exist, since the result is used unchecked.
engine::GameObject& CanvasChild(engine::Engine& e, int index) {
    return e.Find("GameCanvas")->GetTransform().GetChild(index).GetGameObject();
}

TEST(UIManager, InALevelItShowsTheInLevelCanvasAndNextLevelStoresTheNextCounter) {
    gametest::GameHarness game;
    // Stored before the scene loads, so that the first frame already sees counter 4.
    game.Engine().GetPrefs().SetInt("CurrentLevel", 4);
    ASSERT_TRUE(game.Load(Fixture("ui_game")));
    game.RunFrames(1);
    engine::Engine& e = game.Engine();
    // In a level, child 2 is the canvas shown and children 0 and 1 are hidden.
    EXPECT_FALSE(CanvasChild(e, 0).IsActiveSelf());
    EXPECT_FALSE(CanvasChild(e, 1).IsActiveSelf());
    EXPECT_TRUE(CanvasChild(e, 2).IsActiveSelf());
    const UIManager& ui = *UIManager::Instance(game.Engine());
    EXPECT_EQ(ui.NextLevelButton()->GetGameObject().GetName(), "NextLevelButton");
    EXPECT_EQ(ui.LevelNumberText()->GetGameObject().GetName(), "LevelNumberText");

    // The tap raises the counter from 4 to 5 and loads the matching level. The new counter is read
    // from the preferences, which outlive the replaced scene.
    game.Play(Tap(kNextX, kEndY));
    game.RunFrames(2);
    EXPECT_EQ(e.GetPrefs().GetInt("CurrentLevel"), 5);
    EXPECT_EQ(e.ActiveBuildIndex(), SceneSystem::LevelScene(5, e.SceneCount()));  // the level of counter 5
}

TEST(UIManager, LoseAndRestartReloadTheSameLevel) {
    // Runs the same check for both buttons, with a fresh harness each time so that the first
    // reload cannot affect the second. The lose button is at (340, 270) and the restart button at
    // (540, 2210).
    for (const float x : {kLoseX, 540.0f}) {
        const float y = x == kLoseX ? kEndY : 2210.0f;
        gametest::GameHarness game;
        game.Engine().GetPrefs().SetInt("CurrentLevel", 4);
        ASSERT_TRUE(game.Load(Fixture("ui_game")));
        game.RunFrames(1);
        game.Play(Tap(x, y));
        game.RunFrames(2);
        // The counter has to stay at 4; had it moved on, the load would lead to the level of
        // counter 5.
        EXPECT_EQ(game.Engine().GetPrefs().GetInt("CurrentLevel"), 4);
        EXPECT_EQ(game.Engine().ActiveBuildIndex(), SceneSystem::LevelScene(4, game.Engine().SceneCount()))
            << "button at " << x << ", " << y;
    }
}

TEST(UIManager, ASecondUIManagerRemovesItsOwnObjectAndTheFirstKeepsItsReferences) {
    gametest::GameHarness game;
    ASSERT_TRUE(game.Load(Fixture("ui_game")));
    game.RunFrames(1);
    // After one frame the second object is already gone, so a lookup by name finds nothing.
    EXPECT_EQ(game.Engine().Find("SecondUI"), nullptr);
    ASSERT_TRUE(UIManager::Instance(game.Engine()));
    EXPECT_EQ(UIManager::Instance(game.Engine())->GetGameObject().GetName(), "Managers");
    // The surviving manager must still hold its canvas reference, so the duplicate's startup and
    // removal must not have cleared it.
    EXPECT_TRUE(UIManager::Instance(game.Engine())->InGameCanvas());
}

TEST(UIManager, WithRoleNoneTheCanvasesKeepTheirStatesAndTheButtonsAreStillWired) {
    gametest::GameHarness game;
    ASSERT_TRUE(game.Load(Fixture("ui_none")));
    // Child 0 is switched on by hand before the first frame. In a level it would be hidden, so
    // finding it still active shows that nothing picks a canvas for this role.
    CanvasChild(game.Engine(), 0).SetActive(true);
    game.RunFrames(1);
    EXPECT_TRUE(CanvasChild(game.Engine(), 0).IsActiveSelf());
    EXPECT_FALSE(CanvasChild(game.Engine(), 1).IsActiveSelf());
    EXPECT_TRUE(CanvasChild(game.Engine(), 2).IsActiveSelf());
    game.Play(Tap(kNextX, kEndY));
    game.RunFrames(2);
    // Nothing was stored beforehand, so the counter starts from its default of 1 and one tap makes
    // it 2.
    EXPECT_EQ(game.Engine().GetPrefs().GetInt("CurrentLevel"), 2);
}

TEST(UIManager, AMissingChildIsReportedOnceWithItsPathAndWhatNeedsItIsSkipped) {
    gametest::GameHarness game;
    // The capture begins before the load so that messages written while the scene is being set up
    // are counted too.
    engine::LogCapture log;
    ASSERT_TRUE(game.Load(Fixture("ui_broken")));
    // Two frames are run so that a warning repeated in each frame would push the counts below past
    // one.
    game.RunFrames(2);
    const UIManager& ui = *UIManager::Instance(game.Engine());
    EXPECT_TRUE(ui.InGameCanvas());
    EXPECT_FALSE(ui.NextLevelButton());
    EXPECT_FALSE(ui.LevelNumberText());
    // The closing bracket in the searched text ends the path, so a longer path that begins with
    // G/2/1 does not match.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "layout path G/2/1)"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "layout path G/2/0/0)"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Canvas/InGame has no child 1"), 1);
    // A missing child is worth a warning but not an error, because the manager carries on with the
    // parts it did find.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(StoreManager, AMovedStoreIsBackAtTheOriginInTheNextFrame) {
    gametest::GameHarness game;
    ASSERT_TRUE(game.Load(Fixture("ui_game")));
    game.RunFrames(1);
    engine::Transform& store = game.Engine().Find("Store")->GetTransform();
    EXPECT_EQ(store.GetPosition(), (engine::Vec3{}));
    // Position and rotation are both changed, since the reset has to cover the two of them within
    // a single frame.
    store.SetPosition({1, 2, 3});
    store.SetLocalEulerAngles({0, 0, 45});
    game.RunFrames(1);
    EXPECT_EQ(store.GetPosition(), (engine::Vec3{}));
    EXPECT_EQ(store.GetLocalRotation(), engine::Quat::Identity());
}

}  // namespace
