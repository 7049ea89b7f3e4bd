#include "engine/tween/Ease.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kHalfPi = kPi * 0.5f;

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The "in" half of each family; out and in-out are built from it.
float In(Ease family, float t) {
    switch (family) {
    case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
    case Ease::InQuad: return t * t;
    case Ease::InCubic: return t * t * t;
    case Ease::InQuart: return t * t * t * t;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
    case Ease::InBack: return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
    case Ease::InElastic:
        if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
        return -std::pow(2.0f, 10.0f * (t - 1.0f)) * std::sin((t - 1.075f) * (2.0f * kPi) / 0.3f);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    default: return t;
    }
}

float Out(Ease inFamily, float t) { return 1.0f - In(inFamily, 1.0f - t); }

float InOut(Ease inFamily, float t) {
    return t < 0.5f ? In(inFamily, t * 2.0f) * 0.5f : 1.0f - In(inFamily, (1.0f - t) * 2.0f) * 0.5f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The ends are exact, so a tween's last frame lands on its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    if (ease == Ease::Linear) return t;
    // Families are laid out as In, Out, InOut after Linear.
    const int index = static_cast<int>(ease) - 1;
    const auto inFamily = static_cast<Ease>(1 + (index / 3) * 3);
    switch (index % 3) {
    case 0: return In(inFamily, t);
    case 1: return Out(inFamily, t);
    default: return InOut(inFamily, t);
    }
}

}  // namespace engine
