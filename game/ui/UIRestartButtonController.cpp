#include "game/ui/UIRestartButtonController.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/LevelManager.h"
#include "game/framework/GameManager.h"
#include "game/gameplay/BallManager.h"
#include "game/gameplay/BallWentOutOfSightCatcher.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/gameplay/SceneEvents.h"

namespace VornGames {

void UIRestartButtonController::Awake() {
    levelCompletionSuccessManager = GetEngine().FindObjectOfType<LevelCompletionSuccessManager>();
}

// It rolls when the level has stalled or lost too many balls, and goes with the level's end.
void UIRestartButtonController::Start() {
    SetButtonOnClickEvent();
    SceneEvents::ListenToAll(&BallManager::OnRestartAdvised, this, &UIRestartButtonController::Roll);
    SceneEvents::ListenToAll(&BallWentOutOfSightCatcher::OnRestartAdvised, this, &UIRestartButtonController::Roll);
    if (auto manager = GameManager::Instance(GetEngine()))
        Listen(manager->OnLevelFinishing(), this, &UIRestartButtonController::HideRestartButton);
}

// The listener keeps only the engine (which outlives its buttons): the level
// manager of the moment restarts the level.
void UIRestartButtonController::SetButtonOnClickEvent() {
    engine::Engine& engine = GetEngine();
    button->onClick.AddListener([&engine] {
        if (auto manager = LevelManager::Instance(engine)) manager->RestartLevel();
    });
}

bool UIRestartButtonController::ThirdStarEarned() const {
    const auto* judge = levelCompletionSuccessManager.Get();
    // No judge counts as no third star, so the button can still roll without one.
    return judge && judge->isThirdStarEarned;
}

void UIRestartButtonController::Roll() {
    if (isRolling || ThirdStarEarned()) return;
    isRolling = true;
    // Copied for the callback below, which then does not depend on this controller still existing
    // when the spin ends.
    engine::Handle<engine::RectTransform> target = rt;
    const float pulseScale = scaleFactor;
    const float pulseDuration = scaleDurationInSecs;
    // A 360 degree turn ends where it began, so the rotation mode must keep whole turns instead of
    // taking the shortest way.
    engine::TweenHandle spin = engine::tween::DoRotate(*rt, {0.0f, 0.0f, 360.0f}, oneLoopDurationInSecs,
                                                       engine::RotateMode::FastBeyond360)
                                   .SetEase(engine::Ease::InOutSine)
                                   .SetLoops(tweenerLoopCount, engine::LoopType::Restart);
    // The pulse never finishes, so a callback starts it on its own rather than making it a step of
    // the sequence.
    engine::tween::NewSequence(GetEngine()).Append(spin).AppendCallback([target, pulseScale, pulseDuration] {
        if (!target) return;
        engine::tween::DoScale(*target, pulseScale, pulseDuration)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    });
}

// A spin or pulse still running is left alone: the shrink, started later, writes last.
void UIRestartButtonController::HideRestartButton() {
    engine::Handle<engine::GameObject> shown(rt->GetGameObject());
    engine::tween::DoScale(*rt, 0.0f, kHideDurationInSecs).SetEase(engine::Ease::InBounce).OnComplete([shown] {
        if (shown) shown->SetActive(false);
    });
}

}  // namespace VornGames
