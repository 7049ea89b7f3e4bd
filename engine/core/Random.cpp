#include "engine/core/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unbiased draw by rejection; distributions of the standard library differ
    // between implementations, and runs must replay the same everywhere.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw;
    do {
        draw = NextU32();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const float unit = static_cast<float>(static_cast<double>(NextU32()) / 4294967295.0);
    float v = minInclusive + (maxInclusive - minInclusive) * unit;
    // Rounding can step just past an end; the range is closed.
    if (minInclusive <= maxInclusive) {
        if (v < minInclusive) v = minInclusive;
        if (v > maxInclusive) v = maxInclusive;
    }
    return v;
}

}  // namespace engine
