/*
 * Turns the object on one endless tween and reports a rocking turn of more than half a circle.
 * Awake keeps the transform handle that Start tweens and OnDestroy uses to end the tween.
 */
#include "game/gameplay/RotatingObstacle.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <fmt/format.h>

namespace VornGames {

void RotatingObstacle::CheckScene(engine::SceneIssues& issues) const {
    if (loopType != engine::LoopType::Yoyo) return;
    const float start = GetTransform().GetLocalEulerAngles().z;
    // Read as 335 with an end of 25, the sweep is -310 and is reported; from 10 to -10 it is -20
    // and passes.
    const float sweep = endValue.z - start;
    if (std::fabs(sweep) > 180.0f)
        issues.Error("endValue", fmt::format("the bar rocks {:g} degrees from its start angle, read as {:g}, to {:g}: "
                                             "give the start angle between 0 and 360 and an end within 180 of it",
                                             sweep, start, endValue.z));
}

void RotatingObstacle::Awake() { _transform = &GetTransform(); }

void RotatingObstacle::Start() {
    // A loop count of -1 never finishes, so the tween runs until OnDestroy kills it.
    engine::tween::DoRotate(*_transform, endValue, duration, engine::RotateMode::FastBeyond360)
        .SetEase(ease)
        .SetLoops(-1, loopType);
}

void RotatingObstacle::OnDestroy() {
    if (auto* t = _transform.Get()) engine::tween::Kill(*t, false);
}

}  // namespace VornGames
