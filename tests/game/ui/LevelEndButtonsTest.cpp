/*
 * Drives the restart and next-level buttons with taps at fixed screen points and with direct calls
 * to their controllers. Animation is checked by frame count at 60 frames a second, often one frame
 * before a change and again on it, so a changed duration or start frame fails a test. The rank in
 * the prefs tells the two buttons apart: restarting leaves it alone, while pressing next finishes
 * the level and settles it.
 */
#include "LevelEndTest.h"

#include "engine/ui/Button.h"
#include "game/framework/GameManager.h"
#include "game/ui/UINextLevelButtonController.h"
#include "game/ui/UIRestartButtonController.h"

#include <cmath>

using VornGames::UINextLevelButtonController;
using VornGames::UIRestartButtonController;

namespace {

// Restart sits at screen (240, 170), the next-level button at (840, 170).
class Buttons : public uitest::LevelEnd {
protected:
    void SetUp() override { StartLevel("level_end.json"); }
    void TapRestart() { Tap(240.0f, 170.0f); }
    void TapNext() { Tap(840.0f, 170.0f); }
    engine::Transform& Restart() { return Object("Canvas/Restart").GetTransform(); }
    engine::GameObject& Next() { return Object("Canvas/NextHolder/Next"); }
    static float Turn(const engine::Transform& t) { return t.GetEulerAngles().z; }
};

TEST_F(Buttons, RestartReloadsTheLevelWithoutTouchingTheRank) {
    // The handle turns false when its object is destroyed, which tells a real reload from a level
    // that merely looks the same.
    engine::Handle<engine::GameObject> before(&Object("Managers"));
    TapRestart();
    game.RunFrames(1);
    EXPECT_FALSE(before) << "the level was loaded anew";
    EXPECT_EQ(e.ActiveBuildIndex(), 2);
    EXPECT_FALSE(e.GetPrefs().HasKey("CurrentRank"));
}

TEST_F(Buttons, RollSpinsTheGivenTurnsThenPulsesOnceALevel) {
    auto& restart = The<UIRestartButtonController>();
    restart.Roll();
    restart.Roll();  // the second caller of the same level changes nothing
    EXPECT_TRUE(restart.IsRolling());
    game.RunFrames(15);  // half of the first turn: in-out easing is half way
    // A turn takes 30 frames, so 15 give 180 degrees. The sign is dropped because half a turn may
    // read as 180 or -180.
    EXPECT_NEAR(std::fabs(Turn(Restart())), 180.0f, 1.0f);
    game.RunFrames(74);
    // 15 and 74 make 89 frames, one short of the three turns.
    EXPECT_EQ(Restart().GetLocalScale().x, 1.0f) << "the pulse starts only after the turns";
    game.RunFrames(1);  // three turns of 0.5 s; the pulse starts in the same frame
    // Whole turns may read as -360, 0 or 360; adding 360 and taking the remainder brings them all
    // to 0.
    EXPECT_NEAR(std::fmod(Turn(Restart()) + 360.0f, 360.0f), 0.0f, 0.5f);
    // The pulse began in the frame that ended the turns, so 14 more complete its first 15.
    game.RunFrames(14);  // one half-cycle of 0.25 s
    EXPECT_NEAR(Restart().GetLocalScale().x, 0.8f, 1e-3f);
    game.RunFrames(15);
    EXPECT_NEAR(Restart().GetLocalScale().x, 1.0f, 1e-3f) << "yoyo back to its own scale";
    game.RunFrames(15);
    // A third half-cycle shows that the pulse keeps going, and reading y shows that both axes
    // shrink.
    EXPECT_NEAR(Restart().GetLocalScale().y, 0.8f, 1e-3f);
}

TEST_F(Buttons, HidingARollingRestartButtonShrinksItToNothingAndDeactivatesIt) {
    auto& restart = The<UIRestartButtonController>();
    restart.Roll();
    game.RunFrames(10);
    // Hiding comes in the middle of the first turn, so it must work while the roll is still
    // running.
    restart.HideRestartButton();
    game.RunFrames(17);
    // 17 of the 18 frames have passed: the button stays active until the shrink is complete, or
    // the player would see it vanish early.
    EXPECT_TRUE(Restart().GetGameObject().IsActiveSelf());
    game.RunFrames(1);  // 0.3 s
    EXPECT_FALSE(Restart().GetGameObject().IsActiveSelf());
    EXPECT_NEAR(Restart().GetLocalScale().x, 0.0f, 1e-6f);
}

TEST_F(Buttons, TheNextLevelButtonIsHiddenUntilTheFirstStarThenPulses) {
    EXPECT_FALSE(Next().IsActiveSelf());
    // Taps the place where the button would be; the level must not start to finish.
    TapNext();
    EXPECT_FALSE(The<VornGames::GameManager>().IsFinishing()) << "a hidden button takes no press";

    The<UINextLevelButtonController>().ToggleScaleTweener();
    EXPECT_TRUE(Next().IsActiveSelf());
    game.RunFrames(30);  // one half-cycle of 0.5 s
    EXPECT_NEAR(Next().GetTransform().GetLocalScale().x, 1.2f, 1e-3f);
    game.RunFrames(30);
    EXPECT_NEAR(Next().GetTransform().GetLocalScale().x, 1.0f, 1e-3f);
}

TEST_F(Buttons, PressingNextFinishesTheLevelOnceAndShrinksTheButtonAway) {
    The<UINextLevelButtonController>().ToggleScaleTweener();
    game.RunFrames(10);
    TapNext();
    auto& manager = The<VornGames::GameManager>();
    EXPECT_TRUE(manager.IsFinishing());
    // The button is locked by the press itself, long before it has shrunk away, so the second tap
    // below cannot finish the level again.
    EXPECT_FALSE(Next().GetComponent<engine::Button>()->IsInteractable());
    // Read between the two taps, so the comparison does not depend on which rank the first press
    // gives.
    const int rankAfterPress = e.GetPrefs().GetInt("CurrentRank");
    TapNext();
    EXPECT_EQ(e.GetPrefs().GetInt("CurrentRank"), rankAfterPress) << "the rank moved once";
    game.RunFrames(20);  // the press frame and 21 more
    EXPECT_TRUE(Next().IsActiveSelf());
    game.RunFrames(1);  // 0.4 s from the press
    EXPECT_FALSE(Next().IsActiveSelf());
    EXPECT_FALSE(Restart().GetGameObject().IsActiveSelf()) << "the level's end hides the restart button";
}

}  // namespace
