/*
 * Enters the 3D body and its box, sphere and mesh colliders in a type registry, each under its
 * class name.
 */
#include "engine/physics3d/Physics3DTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/physics3d/MeshCollider3D.h"
#include "engine/physics3d/Rigidbody3D.h"
#include "engine/physics3d/SphereCollider3D.h"

namespace engine {

// Collider3D has no entry: BuildShape is pure virtual there, so no instance can be made.
void RegisterPhysics3DTypes(TypeRegistry& types) {
    types.RegisterComponent<Rigidbody3D>("Rigidbody3D");
    types.RegisterComponent<BoxCollider3D>("BoxCollider3D");
    types.RegisterComponent<SphereCollider3D>("SphereCollider3D");
    types.RegisterComponent<MeshCollider3D>("MeshCollider3D");
}

}  // namespace engine
