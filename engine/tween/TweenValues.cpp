/*
 * Works out what a tween writes. CaptureTweenStart runs first, once per tween: it reads the start
 * through the getter and settles the change, the axis and angle, or the list of path points.
 * WriteTweenValue then turns a loop number and eased progress into a value from that stored data,
 * rounds it if snapping is on and hands it to the setter. The maths runs on four floats; the
 * accessor's variant brings back the real type when reading and writing.
 */
#include "engine/tween/TweenValues.h"

#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

Value4 Read(const AnyTweenAccessor& access) {
    return std::visit(
        [](const auto& a) -> Value4 {
            if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) return {};
            else return a.get ? ToValue4(a.get()) : Value4{};
        },
        access);
}

void Write(const AnyTweenAccessor& access, const Value4& value) {
    std::visit(
        [&value](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (!std::is_same_v<A, std::monostate>) {
                using T = std::decay_t<decltype(a.get())>;
                if (a.set) a.set(FromValue4<T>(value));
            }
        },
        access);
}

bool IsRotation(const AnyTweenAccessor& access) { return std::holds_alternative<TweenAccessor<Quat>>(access); }

Quat AsQuat(const Value4& v) { return FromValue4<Quat>(v); }

void CaptureValue(TweenRecord& r) {
    // Overwrites end, so a second capture would add the start again. Start 2 with a relative end
    // of 3 gives end 5 and change 3.
    if (r.relative)
        for (int i = 0; i < 4; ++i) r.end.v[i] += r.start.v[i];
    for (int i = 0; i < 4; ++i) r.change.v[i] = r.end.v[i] - r.start.v[i];
}

// The turn from start to end as an axis and an angle, the short way round.
void CaptureRotation(TweenRecord& r) {
    const Quat start = AsQuat(r.start);
    Quat end = AsQuat(r.end);
    if (r.relative) end = start * end;
    r.end = ToValue4(end);
    Quat delta = (start.Inverse() * end).Normalized();
    // q and -q are the same rotation, but a negative w gives the long way: w = -0.5 means 240
    // degrees, and flipped to 0.5 it means 120 the other way.
    if (delta.w < 0.0f) delta = {-delta.x, -delta.y, -delta.z, -delta.w};
    const float w = std::clamp(delta.w, -1.0f, 1.0f);
    const float angle = 2.0f * std::acos(w) * kRad2Deg;
    const float s = std::sqrt(std::max(0.0f, 1.0f - w * w));
    // s is the sine of half the angle. With almost no turn it nears zero and cannot be divided by,
    // so a fixed axis is used; the angle is about zero anyway.
    const Vec3 axis = s > 1e-6f ? Vec3{delta.x / s, delta.y / s, delta.z / s} : Vec3{0.0f, 0.0f, 1.0f};
    r.change = {{axis.x, axis.y, axis.z, angle}};
}

void BuildPunchPath(TweenRecord& r) {
    const int swings = std::max(1, r.vibrato);
    const float elasticity = math::Clamp01(r.elasticity);
    r.path.clear();
    r.path.push_back({});
    // With vibrato 4, elasticity 0.5 and a punch of 8 on x the points are 0, 8, -3, 4, -1, 0: the
    // swings fade, and elasticity scales those to the far side.
    for (int k = 0; k < swings; ++k) {
        const float amplitude = static_cast<float>(swings - k) / static_cast<float>(swings);
        const float side = (k % 2 == 0) ? 1.0f : -elasticity;
        r.path.push_back(r.vector * (amplitude * side));
    }
    r.path.push_back({});
}

void BuildShakePath(TweenRecord& r, Random& random) {
    const int shakes = std::max(1, r.vibrato);
    const float randomness = std::clamp(r.randomness, 0.0f, 180.0f);
    r.path.clear();
    r.path.push_back({});
    float angle = random.Range(0.0f, 360.0f);
    for (int k = 0; k < shakes; ++k) {
        // Each step turns roughly about-face; with randomness 0 the shake stays on one line.
        if (k > 0) angle += 180.0f + random.Range(-randomness, randomness);
        const float amplitude =
            r.fadeOut ? static_cast<float>(shakes - k) / static_cast<float>(shakes) : 1.0f;
        const float c = std::cos(angle * kDeg2Rad);
        const float s = std::sin(angle * kDeg2Rad);
        r.path.push_back(Vec3{c * r.vector.x, s * r.vector.y, c * r.vector.z} * amplitude);
    }
    r.path.push_back({});
}

Vec3 PathOffset(const std::vector<Vec3>& path, float eased) {
    if (path.size() < 2) return {};
    const float segments = static_cast<float>(path.size() - 1);
    const float x = math::Clamp01(eased) * segments;
    // At eased 1, x lands on the last point, which has no segment after it, so the index is capped
    // to the last segment. Six points at 0.5 give x = 2.5, halfway from point 2 to point 3.
    const std::size_t i = std::min(static_cast<std::size_t>(x), path.size() - 2);
    return Vec3::Lerp(path[i], path[i + 1], x - static_cast<float>(i));
}

Value4 PathValue(const TweenRecord& r, float eased) {
    const Vec3 offset = PathOffset(r.path, eased);
    if (IsRotation(r.access)) return ToValue4(AsQuat(r.start) * Quat::Euler(offset));
    Value4 v = r.start;
    v.v[0] += offset.x;
    v.v[1] += offset.y;
    v.v[2] += offset.z;
    return v;
}

Value4 RotationValue(const TweenRecord& r, float progress) {
    const Vec3 axis{r.change.v[0], r.change.v[1], r.change.v[2]};
    return ToValue4(AsQuat(r.start) * Quat::AngleAxis(r.change.v[3] * progress, axis));
}

void Snap(const TweenRecord& r, Value4& v) {
    // Quaternion parts lie between -1 and 1, so rounding them would wreck the rotation.
    if (!r.snapping || IsRotation(r.access)) return;
    for (float& f : v.v) f = std::round(f);
}

}  // namespace

void CaptureTweenStart(TweenRecord& r, Random& random) {
    r.start = Read(r.access);
    switch (r.kind) {
    case TweenKind::Value: CaptureValue(r); break;
    case TweenKind::Rotation: CaptureRotation(r); break;
    case TweenKind::Path:
        if (r.isShake) BuildShakePath(r, random);
        else BuildPunchPath(r);
        break;
    case TweenKind::Sequence: break;
    }
}

void WriteTweenValue(const TweenRecord& r, int loopIndex, float eased) {
    // Incremental loops build on each other: change 10 from start 0, in loop 2 at 0.5, writes 25.
    // Paths do not use base, so a punch repeats in place.
    const float base = r.loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
    Value4 v;
    switch (r.kind) {
    case TweenKind::Value:
        // The last frame writes the end itself: start + (end - start) can miss it by a bit.
        if (eased == 1.0f && base == 0.0f) v = r.end;
        else
            for (int i = 0; i < 4; ++i) v.v[i] = r.start.v[i] + r.change.v[i] * (base + eased);
        break;
    case TweenKind::Rotation:
        v = (eased == 1.0f && base == 0.0f) ? r.end : RotationValue(r, base + eased);
        break;
    case TweenKind::Path: v = PathValue(r, eased); break;
    case TweenKind::Sequence: return;
    }
    Snap(r, v);
    Write(r.access, v);
}

}  // namespace engine
