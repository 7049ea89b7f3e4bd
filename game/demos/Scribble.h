#pragma once
// Shows a given mesh and makes it solid: the mesh becomes the shared mesh of
// the mesh filter and then of the mesh collider on the object's root.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics3d/MeshCollider3D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

#include <memory>

namespace VornGames {

class Scribble : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Scribble>&) {}

    // Null clears both.
    void AssignScribble(std::shared_ptr<engine::Mesh> mesh);

protected:
    void Awake() override;

private:
    engine::Handle<engine::MeshFilter> meshFilter;
    engine::Handle<engine::MeshCollider3D> meshCollider;
};

}  // namespace VornGames
