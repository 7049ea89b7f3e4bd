/*
 * Keeps the next-level button hidden until the first star, then pulses it and, on a press, ends
 * the level and shrinks the button away. Start builds the pulse paused, and the star event resumes
 * it. The pulse and the closing shrink both scale the same transform, so one has to end before the
 * other begins.
 */
#include "game/ui/UINextLevelButtonController.h"

#include "engine/tween/TransformTweens.h"
#include "game/framework/GameManager.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/gameplay/SceneEvents.h"

namespace VornGames {

void UINextLevelButtonController::Start() {
    SetButtonOnClickEvent();
    tweener = engine::tween::DoScale(*rt, tweenerScaleSize, tweenerDurationInSecs)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetEase(tweenerEase)
                  .Pause();
    rt->GetGameObject().SetActive(false);
    SceneEvents::ListenToAll(&LevelCompletionSuccessManager::OnStarEarned, this,
                             &UINextLevelButtonController::LevelCompletionSuccessManager_OnStarEarned);
}

// The first star offers the next level.
void UINextLevelButtonController::LevelCompletionSuccessManager_OnStarEarned(int star) {
    if (star == 1) ToggleScaleTweener();
}

void UINextLevelButtonController::SetButtonOnClickEvent() {
    button->onClick.AddListener(this, &UINextLevelButtonController::OnButtonClicked);
}

void UINextLevelButtonController::ToggleScaleTweener() {
    rt->GetGameObject().SetActive(true);
    // This flips the paused state, so a second call would stop the pulse again.
    tweener.TogglePause();
}

void UINextLevelButtonController::OnButtonClicked() {
    if (auto manager = GameManager::Instance(GetEngine())) manager->LevelFinishedSequence();
    HideButtonTweener();
}

// Not interactable from here on, so the press is the only one.
void UINextLevelButtonController::HideButtonTweener() {
    // The pulse loops without end, so it is killed first; left alive, it would keep writing the
    // scale that the shrink drives to zero.
    tweener.Kill();
    button->SetInteractable(false);
    engine::Handle<engine::GameObject> shown(rt->GetGameObject());
    engine::tween::DoScale(*rt, 0.0f, buttonHideDurationInSecs).SetEase(engine::Ease::InBounce).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}

}  // namespace VornGames
