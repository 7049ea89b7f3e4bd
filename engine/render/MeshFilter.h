#pragma once
// Holds the mesh its object's mesh renderer shows. The mesh is shared: copies
// of the object, and a mesh collider given the same mesh, see the same one.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class MeshFilter : public Component {
public:
    static void Reflect(TypeBuilder<MeshFilter>& t) { t.Field("mesh", &MeshFilter::mesh); }

    // The mesh, or null.
    [[nodiscard]] const std::shared_ptr<Mesh>& GetSharedMesh() const { return mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> m) { mesh = std::move(m); }
    // The mesh, made empty first if there is none.
    [[nodiscard]] Mesh& GetMesh();

private:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
