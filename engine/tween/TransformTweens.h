#pragma once
// Tweens of a transform: position, local position, scale, rotation, punch and
// shake. Rectangles of the UI are transforms too, so scale and rotation
// shortcuts serve them as well.
//
//   tween::DoRotate(rt, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::InOutSine).SetLoops(3);
//   tween::DoPunchScale(star, initialScale * 1.5f, 0.5f, 3, 0.4f);

#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenHandle.h"

namespace engine::tween {

// World position.
TweenHandle DoMove(Transform& t, Vec3 end, float duration, bool snapping = false);
TweenHandle DoMoveX(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DoMoveY(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DoMoveZ(Transform& t, float end, float duration, bool snapping = false);
// Local position.
TweenHandle DoLocalMove(Transform& t, Vec3 end, float duration, bool snapping = false);
TweenHandle DoLocalMoveX(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DoLocalMoveY(Transform& t, float end, float duration, bool snapping = false);
TweenHandle DoLocalMoveZ(Transform& t, float end, float duration, bool snapping = false);
// Local scale.
TweenHandle DoScale(Transform& t, Vec3 end, float duration);
TweenHandle DoScale(Transform& t, float end, float duration);  // the same on all three axes
TweenHandle DoScaleX(Transform& t, float end, float duration);
TweenHandle DoScaleY(Transform& t, float end, float duration);
TweenHandle DoScaleZ(Transform& t, float end, float duration);
// World and local rotation to Euler angles in degrees.
TweenHandle DoRotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DoLocalRotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

// Punches (local values): `punch` is added at the peak, then `vibrato` swings
// back and forth, shrinking linearly, back swings scaled by `elasticity` (0..1).
TweenHandle DoPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                            bool snapping = false);
TweenHandle DoPunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
TweenHandle DoPunchRotation(Transform& t, Vec3 punchEuler, float duration, int vibrato = 10,
                            float elasticity = 1.0f);

// Shakes (local values) in the xy plane; `randomness` in degrees (0..180).
TweenHandle DoShakePosition(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f,
                            bool snapping = false, bool fadeOut = true);
TweenHandle DoShakeRotation(Transform& t, float duration, Vec3 strengthEuler, int vibrato = 10,
                            float randomness = 90.0f, bool fadeOut = true);
TweenHandle DoShakeScale(Transform& t, float duration, Vec3 strength, int vibrato = 10, float randomness = 90.0f,
                         bool fadeOut = true);

}  // namespace engine::tween
