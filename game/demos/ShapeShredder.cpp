/*
 * Deactivates the entering collider's object instead of destroying it, so it can be used again.
 */
#include "game/demos/ShapeShredder.h"

#include "engine/physics3d/Collider3D.h"

namespace SO::ObjectPoolButBetter {

void ShapeShredder::OnTriggerEnter(engine::Collider3D& other) { other.GetGameObject().SetActive(false); }

}  // namespace SO::ObjectPoolButBetter
