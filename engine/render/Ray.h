#pragma once
// A ray in world space: an origin and a unit direction.

#include "engine/core/Math.h"

namespace engine {

struct Ray {
    Vec3 origin{};
    Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    [[nodiscard]] Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
