#pragma once
// A triangle mesh collider, for surfaces drawn or authored as meshes. Bullet
// moves no triangle mesh in its solver, so a mesh is always a static shape of
// its own (following its object's transform, also beside a body). Triangles
// naming a missing vertex and triangles of no area are left out; a mesh with
// no triangle left has no shape and meets nothing.

#include "engine/physics3d/Collider3D.h"

#include <span>
#include <vector>

namespace engine {

class MeshCollider3D : public Collider3D {
public:
    static void Reflect(TypeBuilder<MeshCollider3D>& t);

    // Vertices in the object's local space and indices, three a triangle; the
    // shape is rebuilt at once. A trailing partial triangle is ignored.
    void SetMesh(std::span<const Vec3> vertices, std::span<const int> triangles);
    void ClearMesh() { SetMesh({}, {}); }
    [[nodiscard]] const std::vector<Vec3>& GetVertices() const { return vertices; }
    [[nodiscard]] const std::vector<int>& GetTriangles() const { return triangles; }

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) override;
    [[nodiscard]] bool CanRide() const override { return false; }

private:
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
};

}  // namespace engine
