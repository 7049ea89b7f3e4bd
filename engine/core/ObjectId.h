#pragma once
// Identity of a live engine object: slot, generation and the engine's epoch.

#include <cstdint>

namespace engine {

struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    std::uint32_t epoch = 0;  // 0 means "no object"

    constexpr bool operator==(const ObjectId&) const = default;
    [[nodiscard]] constexpr bool IsNull() const { return epoch == 0; }
};

}  // namespace engine
