#pragma once
// The level's restart button: always there, it reloads the level when pressed.
// When the balls have settled, or enough of them left the play area, it is
// asked to roll: it spins a few turns and then pulses without end, to draw the
// player's eye (once a level, and never once the third star is earned). The
// level's end shrinks it away.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace VornGames {

class LevelCompletionSuccessManager;

class UIRestartButtonController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UIRestartButtonController>& t) {
        t.Field("button", &UIRestartButtonController::button)
            .Field("rt", &UIRestartButtonController::rt)
            .Field("oneLoopDurationInSecs", &UIRestartButtonController::oneLoopDurationInSecs)
            .Field("tweenerLoopCount", &UIRestartButtonController::tweenerLoopCount)
            .Field("scaleFactor", &UIRestartButtonController::scaleFactor)
            .Field("scaleDurationInSecs", &UIRestartButtonController::scaleDurationInSecs);
    }

    // Starts the spin, then the pulse; at most once a level, never after the third star.
    void Roll();
    // Shrinks the button to nothing over 0.3 s, then deactivates it.
    void HideRestartButton();
    // The attention animation has started in this level.
    [[nodiscard]] bool IsRolling() const { return isRolling; }

    static constexpr float kHideDurationInSecs = 0.3f;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetButtonOnClickEvent();
    [[nodiscard]] bool ThirdStarEarned() const;

    engine::Handle<engine::Button> button;
    engine::Handle<engine::RectTransform> rt;    // rotated, scaled, finally hidden
    engine::Handle<LevelCompletionSuccessManager> levelCompletionSuccessManager;  // found on creation
    bool isRolling = false;
    float oneLoopDurationInSecs = 0.0f;  // one full turn of the spin
    int tweenerLoopCount = 0;            // full turns before the pulse
    float scaleFactor = 0.0f;            // uniform scale the pulse reaches (0..1)
    float scaleDurationInSecs = 0.0f;    // one half-cycle of the pulse
};

}  // namespace VornGames
