/*
 * Builds keyframe curves and evaluates them with cubic Hermite segments. Evaluate finds its
 * segment by binary search, so the keys must be in time order; the constructor and AddKey keep
 * that order, while code that fills the public key list directly must do so itself.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {
namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    // Keys at the same time have no segment between them; this avoids dividing by zero.
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Slopes are per unit of time while s runs 0..1, hence the factor span. For the default
    // EaseInOut at 0.25, only h01 counts: -2 * 0.015625 + 3 * 0.0625 = 0.15625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> k) : keys(std::move(k)) {
    std::stable_sort(keys.begin(), keys.end(), EarlierKey);
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0.0f, 0.0f}, {timeEnd, valueEnd, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    const float span = timeEnd - timeStart;
    const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
    return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave a time strictly inside the curve, so there is a key on both sides of
    // it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*(next - 1), *next, time);
}

void AnimationCurve::AddKey(Keyframe key) {
    // A key with an existing time goes after its equals, matching the stable sort in the
    // constructor.
    auto at = std::upper_bound(keys.begin(), keys.end(), key, EarlierKey);
    keys.insert(at, key);
}

}  // namespace engine
