#pragma once
// The engine's seedable random source. Integer ranges exclude the upper bound
// (Range(a, a) is a); float ranges include both ends.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}

    void Seed(std::uint32_t seed) { gen_.seed(seed); }
    // [minInclusive, maxExclusive); with max <= min, min itself.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive);
    // [minInclusive, maxInclusive].
    [[nodiscard]] float Range(float minInclusive, float maxInclusive);
    // [0, 1].
    [[nodiscard]] float Value() { return Range(0.0f, 1.0f); }
    [[nodiscard]] std::uint32_t NextU32() { return static_cast<std::uint32_t>(gen_()); }

private:
    std::mt19937 gen_;
};

}  // namespace engine
