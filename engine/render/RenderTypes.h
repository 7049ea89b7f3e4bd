#pragma once
// Registers the render components with the scene loader under their names:
// Camera, SpriteRenderer, LineRenderer, MeshFilter, MeshRenderer, ParticleSystem, TextLabel.

namespace engine {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
