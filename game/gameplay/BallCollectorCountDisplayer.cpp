/*
 * Writes a cup's two labels and replays a single shake tween on the collected one. Awake resolves
 * that label's transform, Start builds the paused tween on it, and each later count restarts the
 * same tween, so a count set before Start changes the text alone.
 */
#include "game/gameplay/BallCollectorCountDisplayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTweens.h"

#include <string>

namespace VornGames {

void BallCollectorCountDisplayer::Awake() {
    if (auto* label = collectedBallCountDisplayerText.Get())
        collectedBallCountDisplayerRT = dynamic_cast<engine::RectTransform*>(&label->GetTransform());
    if (collectedBallCountDisplayerText && !collectedBallCountDisplayerRT)
        engine::log::Warningf("{}: the collected-count label has no RectTransform, so it cannot shake", Describe());
}

void BallCollectorCountDisplayer::Start() {
    engine::RectTransform* rect = collectedBallCountDisplayerRT.Get();
    if (!rect) return;
    // Auto-kill is off because the finished tween is needed again for the next count, and it
    // starts paused so the label stays still until something is counted.
    textShakeTweener = engine::tween::DoShakeAnchorPos(*rect, textShakeTweneerDuration, textShakeTweneerStrength,
                                                       textShakeTweneerVibrato, textShakeTweneerRandomness,
                                                       /*snapping=*/false, /*fadeOut=*/true)
                           .SetAutoKill(false)
                           .Pause();
}

void BallCollectorCountDisplayer::SetCollectedBallCountText(int amountToSet) {
    if (auto* label = collectedBallCountDisplayerText.Get()) label->SetText(std::to_string(amountToSet));
    // The handle stays empty when Awake found no RectTransform.
    if (textShakeTweener) textShakeTweener.Restart();
}

void BallCollectorCountDisplayer::SetTotalBallCountText(int totalBallCount) {
    if (auto* label = totalBallCountText.Get()) label->SetText(fmt::format("/{}", totalBallCount));
}

}  // namespace VornGames
