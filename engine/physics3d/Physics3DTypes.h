#pragma once
// Registers the 3D physics components with a type registry, so scenes can name
// them and set their fields.

namespace engine {

class TypeRegistry;

void RegisterPhysics3DTypes(TypeRegistry& types);

}  // namespace engine
