#pragma once
// One result of a physics query.

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct RaycastHit2D {
    Vec2 point{};          // where the query met the collider (for a point query, the query point)
    Vec2 normal{};         // surface normal, for rays in the plane; zero for point queries
    float distance = 0.0f; // along the query ray, world units
    float fraction = 0.0f; // along an in-plane ray, 0 at its origin and 1 at its end
    Handle<Collider2D> collider;
    Handle<Rigidbody2D> rigidbody;  // the collider's body, empty when it has none
    Handle<GameObject> gameObject;  // the body's object, or the collider's own when it has no body

    // True when something was hit (and the collider is still there).
    explicit operator bool() const;
};

}  // namespace engine
