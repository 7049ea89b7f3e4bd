/*
 * Makes a ray hit count as true by its collider handle alone.
 */
#include "engine/physics3d/RaycastHit3D.h"

#include "engine/physics3d/Collider3D.h"

namespace engine {

RaycastHit3D::operator bool() const { return static_cast<bool>(collider); }

}  // namespace engine
