#include "engine/physics3d/MeshCollider3D.h"

#include "engine/physics3d/BulletBridge.h"

namespace engine {

namespace {

using physics3d::ToBt;

constexpr float kSmallestArea2 = 1.0e-12f;  // squared length of the cross product

// Bullet's mesh shape keeps a pointer to its triangles: holding them in a base
// constructed first (and so destroyed last) keeps them alive as long as the shape.
struct TriangleStore {
    explicit TriangleStore(const std::vector<btVector3>& corners) {
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) mesh.addTriangle(corners[i], corners[i + 1], corners[i + 2]);
    }
    btTriangleMesh mesh;
};

class TriangleMeshShape final : private TriangleStore, public btBvhTriangleMeshShape {
public:
    explicit TriangleMeshShape(const std::vector<btVector3>& corners)
        : TriangleStore(corners), btBvhTriangleMeshShape(&mesh, true) {}
};

}  // namespace

void MeshCollider3D::Reflect(TypeBuilder<MeshCollider3D>& t) {
    t.Inherit<Collider3D>().Field("vertices", &MeshCollider3D::vertices).Field("triangles", &MeshCollider3D::triangles);
}

void MeshCollider3D::SetMesh(std::span<const Vec3> newVertices, std::span<const int> newTriangles) {
    vertices.assign(newVertices.begin(), newVertices.end());
    triangles.assign(newTriangles.begin(), newTriangles.end());
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider3D::BuildShape(Vec3 scale) {
    std::vector<btVector3> corners;
    const int count = static_cast<int>(vertices.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const int ia = triangles[i], ib = triangles[i + 1], ic = triangles[i + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= count || ib >= count || ic >= count) continue;
        const Vec3 a = Vec3::Scale(vertices[static_cast<std::size_t>(ia)], scale);
        const Vec3 b = Vec3::Scale(vertices[static_cast<std::size_t>(ib)], scale);
        const Vec3 c = Vec3::Scale(vertices[static_cast<std::size_t>(ic)], scale);
        // The strips drawn by a finger start with triangles of no area; Bullet needs none of them.
        if (Vec3::Cross(b - a, c - a).SqrLength() <= kSmallestArea2) continue;
        corners.push_back(ToBt(a));
        corners.push_back(ToBt(b));
        corners.push_back(ToBt(c));
    }
    if (corners.empty()) return nullptr;
    return std::make_unique<TriangleMeshShape>(corners);
}

}  // namespace engine
