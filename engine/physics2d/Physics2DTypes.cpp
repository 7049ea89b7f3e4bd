/*
 * Ties each 2D physics component and the material asset to a type name in the registry. The names
 * are plain strings, so renaming a C++ class leaves data that uses the old name readable.
 */
#include "engine/physics2d/Physics2DTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/physics2d/Rigidbody2D.h"

namespace engine {

void RegisterPhysics2DTypes(TypeRegistry& types) {
    types.RegisterComponent<Rigidbody2D>("Rigidbody2D");
    types.RegisterComponent<CircleCollider2D>("CircleCollider2D");
    types.RegisterComponent<BoxCollider2D>("BoxCollider2D");
    types.RegisterComponent<EdgeCollider2D>("EdgeCollider2D");
    types.RegisterAsset<PhysicsMaterial2D>("PhysicsMaterial2D");
}

}  // namespace engine
