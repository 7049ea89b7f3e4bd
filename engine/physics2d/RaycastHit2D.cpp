/*
 * Tests a hit by its collider handle alone, ignoring distance.
 */
#include "engine/physics2d/RaycastHit2D.h"

#include "engine/physics2d/Collider2D.h"

namespace engine {

RaycastHit2D::operator bool() const { return static_cast<bool>(collider); }

}  // namespace engine
