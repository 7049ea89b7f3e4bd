/*
 * Runs one rotation tween built from the reflected settings, from Start until OnDestroy.
 */
#include "game/gameplay/RotatingObstacle.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"

namespace VornGames {

void RotatingObstacle::Awake() { _transform = &GetTransform(); }

void RotatingObstacle::Start() {
    engine::tween::DoRotate(*_transform, endValue, duration, engine::RotateMode::FastBeyond360)
        .SetEase(ease)
        .SetLoops(-1, loopType);
}

void RotatingObstacle::OnDestroy() {
    if (auto* t = _transform.Get()) engine::tween::Kill(*t, false);
}

}  // namespace VornGames
