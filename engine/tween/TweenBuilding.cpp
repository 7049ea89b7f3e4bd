// Building tweens: a value, a path, a punch or a shake, each from a pooled record.

#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSpans.h"
#include "engine/tween/TweenValues.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine {

using namespace tweenspans;

// Turns a request for a value, rotation, punch, shake or sequence into a filled record and returns
// a handle to it. Acquire supplies the slot and puts it in the update order, so a new tween runs
// without any further registration. No start value is read here; StartRun captures it when the
// tween first runs. AddItem can then take a tween out of the update order and give it to a
// sequence that has not started yet.
template <class T>
TweenHandle Tweens::To(TweenAccessor<T> access, T end, float duration, ObjectId target) {
    static_assert(TweenValue<T>, "tweens animate float, Vec2, Vec3 or Color");
    const std::uint32_t slot = Acquire(TweenKind::Value, target);
    TweenRecord& r = records_[slot];
    r.access = std::move(access);
    r.end = ToValue4(end);
    // A negative or NaN duration becomes 0, because std::max keeps its first argument when the
    // comparison is false.
    r.duration = std::max(0.0f, duration);
    return HandleOf(slot);
}

// Rotations have their own kind because a quaternion is not tweened component by component, which
// is also why To rejects Quat.
TweenHandle Tweens::Rotate(TweenAccessor<Quat> access, Quat end, float duration, ObjectId target) {
    const std::uint32_t slot = Acquire(TweenKind::Rotation, target);
    TweenRecord& r = records_[slot];
    r.access = std::move(access);
    r.end = ToValue4(end);
    r.duration = std::max(0.0f, duration);
    return HandleOf(slot);
}

template <class T>
TweenHandle Tweens::Punch(TweenAccessor<T> access, Vec3 punch, float duration, int vibrato, float elasticity,
                          ObjectId target) {
    const std::uint32_t slot = Acquire(TweenKind::Path, target);
    TweenRecord& r = records_[slot];
    r.access = std::move(access);
    r.vector = punch;
    r.duration = std::max(0.0f, duration);
    r.vibrato = vibrato;
    r.elasticity = elasticity;
    return HandleOf(slot);
}

template <class T>
TweenHandle Tweens::Shake(TweenAccessor<T> access, float duration, Vec3 strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut, ObjectId target) {
    const std::uint32_t slot = Acquire(TweenKind::Path, target);
    TweenRecord& r = records_[slot];
    r.access = std::move(access);
    // Punch uses the same kind and leaves this flag false, which is what tells the two apart.
    r.isShake = true;
    r.vector = strength;
    r.duration = std::max(0.0f, duration);
    r.vibrato = vibrato;
    r.randomness = randomness;
    r.snapping = snapping;
    r.fadeOut = fadeOut;
    return HandleOf(slot);
}

// The templates are defined in this source file, so other sources can link only to the types
// listed here. Color has no punch or shake, and Quat goes through Rotate instead of To.
template TweenHandle Tweens::To<float>(TweenAccessor<float>, float, float, ObjectId);
template TweenHandle Tweens::To<Vec2>(TweenAccessor<Vec2>, Vec2, float, ObjectId);
template TweenHandle Tweens::To<Vec3>(TweenAccessor<Vec3>, Vec3, float, ObjectId);
template TweenHandle Tweens::To<Color>(TweenAccessor<Color>, Color, float, ObjectId);
template TweenHandle Tweens::Punch<float>(TweenAccessor<float>, Vec3, float, int, float, ObjectId);
template TweenHandle Tweens::Punch<Vec2>(TweenAccessor<Vec2>, Vec3, float, int, float, ObjectId);
template TweenHandle Tweens::Punch<Vec3>(TweenAccessor<Vec3>, Vec3, float, int, float, ObjectId);
template TweenHandle Tweens::Punch<Quat>(TweenAccessor<Quat>, Vec3, float, int, float, ObjectId);
template TweenHandle Tweens::Shake<float>(TweenAccessor<float>, float, Vec3, int, float, bool, bool, ObjectId);
template TweenHandle Tweens::Shake<Vec2>(TweenAccessor<Vec2>, float, Vec3, int, float, bool, bool, ObjectId);
template TweenHandle Tweens::Shake<Vec3>(TweenAccessor<Vec3>, float, Vec3, int, float, bool, bool, ObjectId);
template TweenHandle Tweens::Shake<Quat>(TweenAccessor<Quat>, float, Vec3, int, float, bool, bool, ObjectId);

TweenHandle Tweens::NewSequence() { return HandleOf(Acquire(TweenKind::Sequence, {})); }

void Tweens::AddItem(std::uint32_t seq, double at, std::uint32_t child, std::function<void()> callback) {
    TweenRecord& s = records_[seq];
    if (s.kind != TweenKind::Sequence) return log::Error("Only a sequence takes appended tweens and callbacks");
    if (s.locked) return log::Error("A sequence takes no more tweens or callbacks once it has started");
    SequenceItem item;
    item.at = std::max(0.0, at);
    // Stored before the child's delay is added, so a joined tween shares this base time and then
    // adds its own delay.
    s.lastAt = item.at;
    if (child != kNoTweenSlot) {
        TweenRecord& c = records_[child];
        if (child == seq || c.parent != kNoTweenSlot)
            return log::Error("A tween can be placed in one sequence only, once");
        c.parent = seq;  // from here the sequence drives it
        // Leaves a hole instead of erasing, so the indices of a running pass stay right. If the
        // entry stayed, both the frame and the sequence would advance the child.
        if (c.orderIndex < order_.size() && order_[c.orderIndex] == child) order_[c.orderIndex] = kNoTweenSlot;
        c.orderIndex = kNoTweenSlot;
        item.child = child;
        // Placed at 1.0 with a delay of 0.5 and a span of 2, the item starts at 1.5 and the
        // sequence lasts at least 3.5. Both figures are copied now, so changing the child's delay
        // later does not move it.
        item.at += c.delay;
        item.span = FullSpan(c);
    } else {
        item.callback = std::move(callback);
    }
    s.duration = std::max(s.duration, item.at + item.span);
    // upper_bound lands after equal times: a new item at 1 among 0, 1, 1, 2 goes just before the
    // 2.
    auto place = std::upper_bound(s.items.begin(), s.items.end(), item.at,
                                  [](double t, const SequenceItem& other) { return t < other.at; });
    s.items.insert(place, std::move(item));
}

void Tweens::PrependInterval(std::uint32_t seq, double seconds) {
    TweenRecord& s = records_[seq];
    if (s.kind != TweenKind::Sequence || s.locked || seconds <= 0.0) return;
    // Shifting all items equally keeps them sorted, and lastAt moves along so that the next join
    // still lines up.
    for (SequenceItem& item : s.items) item.at += seconds;
    s.duration += seconds;
    s.lastAt += seconds;
}

}  // namespace engine
