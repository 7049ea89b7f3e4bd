#pragma once
// Tween shortcuts for the UI, beside the transform ones of
// engine/tween/TransformTweens.h (scale and rotation serve rectangles too):
//
//   tween::DoAnchorPosY(content, end, 2.0f).SetEase(curve);
//   tween::DoFade(screenDimmed, 1.0f, 0.3f);
//   tween::DoShakeAnchorPos(label, 0.4f, 12.0f, 10, 45.0f, false, true).SetAutoKill(false).Pause();

#include "engine/tween/TweenHandle.h"
#include "engine/core/Math.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace engine::tween {

TweenHandle DoAnchorPos(RectTransform& rt, Vec2 end, float duration, bool snapping = false);
TweenHandle DoAnchorPosX(RectTransform& rt, float end, float duration, bool snapping = false);
TweenHandle DoAnchorPosY(RectTransform& rt, float end, float duration, bool snapping = false);
TweenHandle DoSizeDelta(RectTransform& rt, Vec2 end, float duration, bool snapping = false);
TweenHandle DoAnchorMin(RectTransform& rt, Vec2 end, float duration, bool snapping = false);
TweenHandle DoAnchorMax(RectTransform& rt, Vec2 end, float duration, bool snapping = false);
// Punch and shake of the anchored position (strength per axis in the parent's units).
TweenHandle DoPunchAnchorPos(RectTransform& rt, Vec2 punch, float duration, int vibrato = 10, float elasticity = 1.0f,
                             bool snapping = false);
TweenHandle DoShakeAnchorPos(RectTransform& rt, float duration, float strength, int vibrato = 10,
                             float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
TweenHandle DoShakeAnchorPos(RectTransform& rt, float duration, Vec2 strength, int vibrato = 10,
                             float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

// Images, raw images and labels alike.
TweenHandle DoFade(Graphic& g, float endAlpha, float duration);
TweenHandle DoColor(Graphic& g, Color end, float duration);
TweenHandle DoFillAmount(Image& image, float end, float duration);

}  // namespace engine::tween
