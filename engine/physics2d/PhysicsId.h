#pragma once
// Box2D user data holds the ObjectId of the owning component, packed into one
// word (slot and generation; the epoch is the world's own engine), never a pointer.

#include "engine/core/ObjectId.h"

#include <cstdint>

namespace engine::physics2d {

static_assert(sizeof(std::uintptr_t) >= 8, "user data must hold slot and generation");

// 0 means "no component"; a live id never packs to 0, since generations start at 1.
[[nodiscard]] inline std::uintptr_t PackId(ObjectId id) {
    return (static_cast<std::uintptr_t>(id.slot) << 32) | id.generation;
}

[[nodiscard]] inline ObjectId UnpackId(std::uintptr_t packed, std::uint32_t epoch) {
    if (packed == 0) return {};
    return ObjectId{static_cast<std::uint32_t>(packed >> 32), static_cast<std::uint32_t>(packed & 0xFFFFFFFFu), epoch};
}

}  // namespace engine::physics2d
