/*
 * Builds the tweens that animate a transform's position, scale and rotation. Each public shortcut
 * picks a channel and passes through a small helper, which wraps the transform in a getter and
 * setter pair and starts the tween in the engine that owns the transform. Every tween carries the
 * transform's id, which is how tween::Kill finds it. Rotations run either as quaternions or as
 * plain Euler vectors, depending on the mode.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

#include <cstdint>

namespace engine::tween {
namespace {

// Which placement value of a transform a shortcut animates. One byte, like the
// axis: a handle, a channel and an axis then fit inside std::function's own
// storage, so starting a tween takes nothing from the heap.
enum class Channel : std::uint8_t { Position, LocalPosition, LocalScale, Euler, LocalEuler };

// Reads the value that Set writes for the same channel; a new channel needs a case in both, or it
// reads as zero and its writes do nothing.
Vec3 Get(const Transform& t, Channel c) {
    switch (c) {
    case Channel::Position: return t.GetPosition();
    case Channel::LocalPosition: return t.GetLocalPosition();
    case Channel::LocalScale: return t.GetLocalScale();
    case Channel::Euler: return t.GetEulerAngles();
    case Channel::LocalEuler: return t.GetLocalEulerAngles();
    }
    return {};
}

// A tween's write is motion over time: a kinematic body under it is driven
// there with a velocity (see Transform::Motion), so it carries what rests on it.
void Set(Transform& t, Channel c, Vec3 v) {
    // Lives until the function returns, so the setter below runs within its scope; it must stay a
    // named variable, as a temporary would end before the switch.
    const Transform::Motion motion(t);
    switch (c) {
    case Channel::Position: t.SetPosition(v); break;
    case Channel::LocalPosition: t.SetLocalPosition(v); break;
    case Channel::LocalScale: t.SetLocalScale(v); break;
    case Channel::Euler: t.SetEulerAngles(v); break;
    case Channel::LocalEuler: t.SetLocalEulerAngles(v); break;
    }
}

// Returns a reference so that the same helper serves reading and writing. Any index other than 0
// or 1 means z.
float& Axis(Vec3& v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// The tween calls these only while the transform lives.
TweenAccessor<Vec3> Vec3Access(Transform& t, Channel c) {
    // The closures outlive this call, so they hold a handle by value and not the reference t.
    Handle<Transform> h(t);
    return {[h, c] { return Get(*h, c); }, [h, c](Vec3 v) { Set(*h, c, v); }};
}

TweenAccessor<float> AxisAccess(Transform& t, Channel c, int axisIndex) {
    Handle<Transform> h(t);
    const auto axis = static_cast<std::uint8_t>(axisIndex);
    return {[h, c, axis] {
                Vec3 v = Get(*h, c);
                return Axis(v, axis);
            },
            [h, c, axis](float f) {
                // Reads the vector afresh on each write and replaces one component, so the other
                // two keep their current values. This lets DoMoveX and DoMoveY run on one
                // transform together; a vector saved at the start would make each undo the other's
                // work.
                Vec3 v = Get(*h, c);
                Axis(v, axis) = f;
                Set(*h, c, v);
            }};
}

// Works on whole quaternions, unlike the Euler channels, and so needs its own accessor. Each
// setter opens the Motion scope itself because it does not go through Set.
TweenAccessor<Quat> RotationAccess(Transform& t, bool local) {
    Handle<Transform> h(t);
    if (local) return {[h] { return h->GetLocalRotation(); }, [h](Quat q) {
                           const Transform::Motion motion(*h);
                           h->SetLocalRotation(q);
                       }};
    return {[h] { return h->GetRotation(); }, [h](Quat q) {
                const Transform::Motion motion(*h);
                h->SetRotation(q);
            }};
}

Tweens& Of(Transform& t) { return Tweens::Of(t.GetEngine()); }

TweenHandle Vec3To(Transform& t, Channel c, Vec3 end, float duration, bool snapping) {
    // Snapping is set on the returned handle, since To has no parameter for it.
    return Of(t).To<Vec3>(Vec3Access(t, c), end, duration, t.Id()).SetSnapping(snapping);
}

TweenHandle AxisTo(Transform& t, Channel c, int axis, float end, float duration, bool snapping) {
    return Of(t).To<float>(AxisAccess(t, c, axis), end, duration, t.Id()).SetSnapping(snapping);
}

// FastBeyond360 animates the three angles as plain numbers, so going from z 0 to z 360 passes
// through 180 and makes a full turn. Fast turns the end angles into a quaternion first, where 360
// degrees is the same orientation as 0, and that same call would show no turn.
TweenHandle RotateTo(Transform& t, Vec3 endEuler, float duration, RotateMode mode, bool local) {
    if (mode == RotateMode::FastBeyond360)
        return Vec3To(t, local ? Channel::LocalEuler : Channel::Euler, endEuler, duration, false);
    return Of(t).Rotate(RotationAccess(t, local), Quat::Euler(endEuler), duration, t.Id());
}

}  // namespace

// The DoMove family works in world space: under a moving parent, the end point stays fixed in the
// world and does not follow the parent.
TweenHandle DoMove(Transform& t, Vec3 end, float duration, bool snapping) {
    return Vec3To(t, Channel::Position, end, duration, snapping);
}
TweenHandle DoMoveX(Transform& t, float end, float duration, bool snapping) {
    return AxisTo(t, Channel::Position, 0, end, duration, snapping);
}
TweenHandle DoMoveY(Transform& t, float end, float duration, bool snapping) {
    return AxisTo(t, Channel::Position, 1, end, duration, snapping);
}
TweenHandle DoMoveZ(Transform& t, float end, float duration, bool snapping) {
    return AxisTo(t, Channel::Position, 2, end, duration, snapping);
}

// The end value is relative to the parent, so the object keeps following a parent that moves
// during the tween.
TweenHandle DoLocalMove(Transform& t, Vec3 end, float duration, bool snapping) {
    return Vec3To(t, Channel::LocalPosition, end, duration, snapping);
}
TweenHandle DoLocalMoveX(Transform& t, float end, float duration, bool snapping) {
    return AxisTo(t, Channel::LocalPosition, 0, end, duration, snapping);
}
TweenHandle DoLocalMoveY(Transform& t, float end, float duration, bool snapping) {
    return AxisTo(t, Channel::LocalPosition, 1, end, duration, snapping);
}
TweenHandle DoLocalMoveZ(Transform& t, float end, float duration, bool snapping) {
    return AxisTo(t, Channel::LocalPosition, 2, end, duration, snapping);
}

// Scale shortcuts offer no snapping and pass false.
TweenHandle DoScale(Transform& t, Vec3 end, float duration) {
    return Vec3To(t, Channel::LocalScale, end, duration, false);
}
// Animates all three axes as one vector tween, so a single handle controls them. A scale that
// starts uneven, such as (1, 2, 1) with end 3, still finishes at (3, 3, 3).
TweenHandle DoScale(Transform& t, float end, float duration) { return DoScale(t, Vec3{end, end, end}, duration); }
TweenHandle DoScaleX(Transform& t, float end, float duration) {
    return AxisTo(t, Channel::LocalScale, 0, end, duration, false);
}
TweenHandle DoScaleY(Transform& t, float end, float duration) {
    return AxisTo(t, Channel::LocalScale, 1, end, duration, false);
}
TweenHandle DoScaleZ(Transform& t, float end, float duration) {
    return AxisTo(t, Channel::LocalScale, 2, end, duration, false);
}

// Only the final flag differs from DoLocalRotate: false selects world rotation and true the
// rotation relative to the parent. It picks the Euler channel or the quaternion accessor according
// to the mode.
TweenHandle DoRotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode) {
    return RotateTo(t, endEuler, duration, mode, false);
}
TweenHandle DoLocalRotate(Transform& t, Vec3 endEuler, float duration, RotateMode mode) {
    return RotateTo(t, endEuler, duration, mode, true);
}

// Here punch is an offset and not an end value, so (0, 1, 0) means one unit up from the local
// position.
TweenHandle DoPunchPosition(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity, bool snapping) {
    return Of(t)
        .Punch<Vec3>(Vec3Access(t, Channel::LocalPosition), punch, duration, vibrato, elasticity, t.Id())
        .SetSnapping(snapping);
}
TweenHandle DoPunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Of(t).Punch<Vec3>(Vec3Access(t, Channel::LocalScale), punch, duration, vibrato, elasticity, t.Id());
}
// Uses the quaternion accessor with local set to true, while the punch itself stays a vector of
// Euler angles in degrees.
TweenHandle DoPunchRotation(Transform& t, Vec3 punchEuler, float duration, int vibrato, float elasticity) {
    return Of(t).Punch<Quat>(RotationAccess(t, true), punchEuler, duration, vibrato, elasticity, t.Id());
}

// Shake takes the duration before the strength, the reverse of Punch, and receives snapping as an
// argument instead of through SetSnapping.
TweenHandle DoShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
    return Of(t).Shake<Vec3>(Vec3Access(t, Channel::LocalPosition), duration, strength, vibrato, randomness,
                             snapping, fadeOut, t.Id());
}
TweenHandle DoShakeRotation(Transform& t, float duration, Vec3 strengthEuler, int vibrato, float randomness,
                            bool fadeOut) {
    // The literal false fills the snapping parameter, which comes just before fadeOut; both are
    // bools, so swapping them would still compile.
    return Of(t).Shake<Quat>(RotationAccess(t, true), duration, strengthEuler, vibrato, randomness, false, fadeOut,
                             t.Id());
}
TweenHandle DoShakeScale(Transform& t, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut) {
    return Of(t).Shake<Vec3>(Vec3Access(t, Channel::LocalScale), duration, strength, vibrato, randomness, false,
                             fadeOut, t.Id());
}

}  // namespace engine::tween
