#pragma once
// An editor curve: keyframes joined by cubic Hermite segments. Used as a
// custom easing (time 0..1 -> progress) and by any component that holds one.
// Scenes store it as {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]}.

#include "engine/core/TypeRegistry.h"

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope arriving at this key (value per unit time)
    float outTangent = 0.0f;  // slope leaving it

    static void Reflect(TypeBuilder<Keyframe>& t) {
        t.Field("time", &Keyframe::time)
            .Field("value", &Keyframe::value)
            .Field("inTangent", &Keyframe::inTangent)
            .Field("outTangent", &Keyframe::outTangent);
    }
};

struct AnimationCurve {
    std::vector<Keyframe> keys;  // in time order (scene files list them so)

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> k);
    // 0 -> 0 and 1 -> 1 with flat ends, the editor's usual "ease in and out".
    [[nodiscard]] static AnimationCurve EaseInOut(float timeStart = 0.0f, float valueStart = 0.0f,
                                                  float timeEnd = 1.0f, float valueEnd = 1.0f);
    // A straight line between the two points.
    [[nodiscard]] static AnimationCurve Linear(float timeStart = 0.0f, float valueStart = 0.0f,
                                               float timeEnd = 1.0f, float valueEnd = 1.0f);

    // The value at `time`; before the first key the first value, after the last the last.
    // An empty curve is 0 everywhere.
    [[nodiscard]] float Evaluate(float time) const;
    void AddKey(Keyframe key);

    static void Reflect(TypeBuilder<AnimationCurve>& t) { t.Field("keys", &AnimationCurve::keys); }
};

}  // namespace engine
