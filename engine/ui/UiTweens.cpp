/*
 * Builds tweens for rectangles and graphics out of a getter, a setter and an end value. The
 * rectangle shortcuts go through Vec2To for a whole vector or AxisTo for one coordinate, while
 * punch, shake and the graphic shortcuts make their own pair of lambdas. Each lambda holds a
 * Handle to its object, and the new tween's handle is returned so that the caller can go on
 * configuring it.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {
namespace {

// Which value of a rectangle a shortcut animates.
enum class Channel { AnchoredPosition, SizeDelta, AnchorMin, AnchorMax };

Vec2 Get(const RectTransform& rt, Channel c) {
    switch (c) {
    case Channel::AnchoredPosition: return rt.GetAnchoredPosition();
    case Channel::SizeDelta: return rt.GetSizeDelta();
    case Channel::AnchorMin: return rt.GetAnchorMin();
    case Channel::AnchorMax: return rt.GetAnchorMax();
    }
    // Reached only by a value outside the enum. With no default label above, compilers can warn
    // when a new Channel is left out; Set needs the same new case.
    return {};
}

void Set(RectTransform& rt, Channel c, Vec2 v) {
    switch (c) {
    case Channel::AnchoredPosition: rt.SetAnchoredPosition(v); break;
    case Channel::SizeDelta: rt.SetSizeDelta(v); break;
    case Channel::AnchorMin: rt.SetAnchorMin(v); break;
    case Channel::AnchorMax: rt.SetAnchorMax(v); break;
    }
}

// The tween calls these only while the rectangle lives.
TweenHandle Vec2To(RectTransform& rt, Channel c, Vec2 end, float duration, bool snapping) {
    Handle<RectTransform> h(rt);
    // The lambdas run after this function has returned, so they capture the handle and channel by
    // value; a reference to either would dangle.
    return To<Vec2>(rt, [h, c] { return Get(*h, c); }, [h, c](Vec2 v) { Set(*h, c, v); }, end, duration)
        .SetSnapping(snapping);
}

TweenHandle AxisTo(RectTransform& rt, int axis, float end, float duration, bool snapping) {
    Handle<RectTransform> h(rt);
    return To<float>(
               rt, [h, axis] { const Vec2 p = h->GetAnchoredPosition(); return axis == 0 ? p.x : p.y; },
               [h, axis](float f) {
                   // The whole position is read afresh at each step and only one axis is changed,
                   // so an X and a Y tween can run together. With the position at (10, 50), an X
                   // step to 12 writes (12, 50), and the next Y step keeps that 12.
                   Vec2 p = h->GetAnchoredPosition();
                   (axis == 0 ? p.x : p.y) = f;
                   h->SetAnchoredPosition(p);
               },
               end, duration)
        .SetSnapping(snapping);
}

}  // namespace

TweenHandle DoAnchorPos(RectTransform& rt, Vec2 end, float duration, bool snapping) {
    return Vec2To(rt, Channel::AnchoredPosition, end, duration, snapping);
}
TweenHandle DoAnchorPosX(RectTransform& rt, float end, float duration, bool snapping) {
    return AxisTo(rt, 0, end, duration, snapping);
}
TweenHandle DoAnchorPosY(RectTransform& rt, float end, float duration, bool snapping) {
    return AxisTo(rt, 1, end, duration, snapping);
}
TweenHandle DoSizeDelta(RectTransform& rt, Vec2 end, float duration, bool snapping) {
    return Vec2To(rt, Channel::SizeDelta, end, duration, snapping);
}
TweenHandle DoAnchorMin(RectTransform& rt, Vec2 end, float duration, bool snapping) {
    return Vec2To(rt, Channel::AnchorMin, end, duration, snapping);
}
TweenHandle DoAnchorMax(RectTransform& rt, Vec2 end, float duration, bool snapping) {
    return Vec2To(rt, Channel::AnchorMax, end, duration, snapping);
}

TweenHandle DoPunchAnchorPos(RectTransform& rt, Vec2 punch, float duration, int vibrato, float elasticity, bool snapping) {
    Handle<RectTransform> h(rt);
    // Punch takes its strength as a Vec3 even for a Vec2 value, so z is filled with zero.
    return Punch<Vec2>(rt, [h] { return h->GetAnchoredPosition(); }, [h](Vec2 v) { h->SetAnchoredPosition(v); },
                       Vec3{punch.x, punch.y, 0.0f}, duration, vibrato, elasticity)
        .SetSnapping(snapping);
}

TweenHandle DoShakeAnchorPos(RectTransform& rt, float duration, Vec2 strength, int vibrato, float randomness,
                             bool snapping, bool fadeOut) {
    Handle<RectTransform> h(rt);
    // Here snapping is an argument of Shake itself, not a later SetSnapping call as in the punch
    // above.
    return Shake<Vec2>(rt, [h] { return h->GetAnchoredPosition(); }, [h](Vec2 v) { h->SetAnchoredPosition(v); },
                       duration, Vec3{strength.x, strength.y, 0.0f}, vibrato, randomness, snapping, fadeOut);
}

TweenHandle DoShakeAnchorPos(RectTransform& rt, float duration, float strength, int vibrato, float randomness,
                             bool snapping, bool fadeOut) {
    // One strength serves both axes: 12 becomes (12, 12) and goes to the overload above.
    return DoShakeAnchorPos(rt, duration, Vec2{strength, strength}, vibrato, randomness, snapping, fadeOut);
}

TweenHandle DoFade(Graphic& g, float endAlpha, float duration) {
    Handle<Graphic> h(g);
    // The tween is tied to the graphic itself, not to its rectangle.
    return To<float>(g, [h] { return h->GetAlpha(); }, [h](float a) { h->SetAlpha(a); }, endAlpha, duration);
}

TweenHandle DoColor(Graphic& g, Color end, float duration) {
    Handle<Graphic> h(g);
    return To<Color>(g, [h] { return h->GetColor(); }, [h](Color c) { h->SetColor(c); }, end, duration);
}

TweenHandle DoFillAmount(Image& image, float end, float duration) {
    Handle<Image> h(image);
    // The handle is to an Image because the fill amount is read and set through that type, not
    // through Graphic.
    return To<float>(image, [h] { return h->GetFillAmount(); }, [h](float f) { h->SetFillAmount(f); }, end, duration);
}

}  // namespace engine::tween
