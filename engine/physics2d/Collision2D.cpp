/*
 * Both getters go through the handle to the other collider, so that collider must still exist.
 */
#include "engine/physics2d/Collision2D.h"

#include "engine/physics2d/Collider2D.h"

namespace engine {

GameObject& Collision2D::GetGameObject() const { return collider->GetGameObject(); }

Transform& Collision2D::GetTransform() const { return collider->GetTransform(); }

}  // namespace engine
