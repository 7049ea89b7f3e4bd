#pragma once
// Box2D user data holds the ObjectId of the owning component, packed into one
// word (slot and generation; the epoch is the world's own engine), never a pointer.

#include "engine/core/ObjectId.h"

#include <cstdint>

namespace engine::physics2d {

// 64 bits on every target: a browser's pointers are 32 bits, so its Box2D is
// built with 64-bit user data (cmake/web/b2_user_settings.h).
using PackedId = std::uint64_t;

// 0 means "no component"; a live id never packs to 0, since generations start at 1.
[[nodiscard]] inline PackedId PackId(ObjectId id) {
    return (static_cast<PackedId>(id.slot) << 32) | id.generation;
}

[[nodiscard]] inline ObjectId UnpackId(PackedId packed, std::uint32_t epoch) {
    if (packed == 0) return {};
    return ObjectId{static_cast<std::uint32_t>(packed >> 32), static_cast<std::uint32_t>(packed & 0xFFFFFFFFu), epoch};
}

}  // namespace engine::physics2d
