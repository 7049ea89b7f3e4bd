#pragma once
// Game-facing tween calls. Each builds a tween in the engine of its target and
// returns its handle; the tween plays from the next tween step (this frame's,
// when built before step 6) unless paused.
//
// (T is taken from the end value, so a float end needs an f.)
//   auto fade = tween::To(image, [h] { return h->GetAlpha(); }, [h](float a) { h->SetAlpha(a); }, 0.0f, 0.2f);
//   auto seq = tween::NewSequence(engine).Append(fade).InsertCallback(0.15f, [] { ... });
//
// The target is the object a tween animates: the tween ends silently once it
// is destroyed, its getter and setter are only called while it lives (so they
// may dereference a handle to it), and tween::Kill(target) finds the tween.
// Callbacks that use another object should hold a handle to it, or tie the
// tween to it with SetTarget.
//
// UI shortcuts (engine/ui) are thin wrappers over these, in the same namespace:
//   inline TweenHandle DoAnchorPos(RectTransform& rt, Vec2 end, float duration) {
//       Handle<RectTransform> h(rt);
//       return tween::To(rt, [h] { return h->GetAnchoredPosition(); },
//                              [h](Vec2 v) { h->SetAnchoredPosition(v); }, end, duration);
//   }
// and likewise for anchored x/y, size delta, anchor min/max, image and label
// alpha and colour, and fill amount (tween::Shake<Vec2> for an anchored shake).

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <type_traits>

namespace engine::tween {

// Not deduced from: a lambda passes as is and T comes from the end value.
template <class T>
using Getter = std::function<std::type_identity_t<T>()>;
template <class T>
using Setter = std::function<void(std::type_identity_t<T>)>;

// A value through a getter and a setter, tied to `target`.
template <class T>
TweenHandle To(const Object& target, Getter<T> get, Setter<T> set, T end, float duration) {
    return Tweens::Of(target.GetEngine()).To<T>({std::move(get), std::move(set)}, end, duration, target.Id());
}

// A value owned by no scene object (a plain variable that outlives the tween).
template <class T>
TweenHandle To(Engine& engine, Getter<T> get, Setter<T> set, T end, float duration) {
    return Tweens::Of(engine).To<T>({std::move(get), std::move(set)}, end, duration);
}

// Punch of a value through getter and setter (T: float, Vec2, Vec3, or Quat with the punch in degrees).
template <class T>
TweenHandle Punch(const Object& target, Getter<T> get, Setter<T> set, Vec3 punch,
                  float duration, int vibrato = 10, float elasticity = 1.0f) {
    return Tweens::Of(target.GetEngine())
        .Punch<T>({std::move(get), std::move(set)}, punch, duration, vibrato, elasticity, target.Id());
}

// Shake of a value through getter and setter; randomness in degrees (0..180).
template <class T>
TweenHandle Shake(const Object& target, Getter<T> get, Setter<T> set, float duration,
                  Vec3 strength, int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                  bool fadeOut = true) {
    return Tweens::Of(target.GetEngine())
        .Shake<T>({std::move(get), std::move(set)}, duration, strength, vibrato, randomness, snapping, fadeOut,
                  target.Id());
}

// An empty sequence; add tweens and callbacks before it starts.
inline TweenHandle NewSequence(Engine& engine) { return Tweens::Of(engine).NewSequence(); }

// Kills the tweens of `target`; returns how many.
inline int Kill(const Object& target, bool complete = false) {
    return Tweens::Of(target.GetEngine()).Kill(target.Id(), complete);
}
inline int KillAll(Engine& engine, bool complete = false) { return Tweens::Of(engine).KillAll(complete); }
inline void SetCapacity(Engine& engine, int tweens, int sequences) {
    Tweens::Of(engine).SetCapacity(tweens, sequences);
}

}  // namespace engine::tween
