#pragma once
// One result of a 3D ray query.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Collider3D;
class Rigidbody3D;

struct RaycastHit3D {
    Vec3 point{};           // where the ray met the collider's surface, world units
    Vec3 normal{};          // the surface normal there, unit length, world space
    float distance = 0.0f;  // from the ray's origin to `point`
    Handle<Collider3D> collider;
    Handle<Rigidbody3D> rigidbody;  // the body the collider belongs to, empty when it has none

    // True when something was hit (and the collider is still there).
    explicit operator bool() const;
};

}  // namespace engine
