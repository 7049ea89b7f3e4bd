#pragma once
// The next-level button: hidden at the start of a level with its pulse built
// and paused, shown pulsing at the first star; pressing it runs the level's
// end once and shrinks the button away.
//
// The star manager finds this controller among active objects while the button
// (`rt`) is still hidden, so the controller sits on an object that stays active.

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace VornGames {

class UINextLevelButtonController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UINextLevelButtonController>& t) {
        t.Field("button", &UINextLevelButtonController::button)
            .Field("rt", &UINextLevelButtonController::rt)
            .Field("tweenerScaleSize", &UINextLevelButtonController::tweenerScaleSize)
            .Field("tweenerDurationInSecs", &UINextLevelButtonController::tweenerDurationInSecs)
            .Field("tweenerEase", &UINextLevelButtonController::tweenerEase)
            .Field("buttonHideDurationInSecs", &UINextLevelButtonController::buttonHideDurationInSecs);
    }

    // Shows the button and toggles its pulse, which starts it. Called once, at the first star.
    void ToggleScaleTweener();

protected:
    void Start() override;

private:
    void SetButtonOnClickEvent();
    void OnButtonClicked();
    void LevelCompletionSuccessManager_OnStarEarned(int star);
    void HideButtonTweener();

    engine::Handle<engine::Button> button;
    engine::Handle<engine::RectTransform> rt;  // the button object that is shown and hidden
    float tweenerScaleSize = 0.0f;             // uniform scale the pulse reaches
    float tweenerDurationInSecs = 0.0f;        // one half-cycle of the pulse
    engine::Ease tweenerEase = engine::Ease::Linear;
    float buttonHideDurationInSecs = 0.0f;     // the shrink after a press
    engine::TweenHandle tweener;               // the pulse, built paused on the first frame
};

}  // namespace VornGames
