#pragma once
// Registers the 2D physics components and the material asset with a type
// registry, so scenes can name them and set their fields.

namespace engine {

class TypeRegistry;

void RegisterPhysics2DTypes(TypeRegistry& types);

}  // namespace engine
