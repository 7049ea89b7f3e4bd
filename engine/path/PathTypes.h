#pragma once
// Registers the path component with a type registry, so scenes can hold paths.

namespace engine {

class TypeRegistry;

void RegisterPathTypes(TypeRegistry& types);

}  // namespace engine
