#include "engine/physics3d/BoxCollider3D.h"

#include "engine/physics3d/BulletBridge.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A flat box is still a box to Bullet, but not one of no thickness at all.
constexpr float kThinnest = 1.0e-4f;

float HalfExtent(float size, float scale) { return std::max(std::fabs(size * scale) * 0.5f, kThinnest); }

}  // namespace

void BoxCollider3D::Reflect(TypeBuilder<BoxCollider3D>& t) {
    t.Inherit<Collider3D>().Field("center", &BoxCollider3D::center).Field("size", &BoxCollider3D::size).Positive();
}

std::unique_ptr<btCollisionShape> BoxCollider3D::BuildShape(Vec3 scale) {
    const btVector3 half(HalfExtent(size.x, scale.x), HalfExtent(size.y, scale.y), HalfExtent(size.z, scale.z));
    return std::make_unique<btBoxShape>(half);
}

void BoxCollider3D::SetCenter(Vec3 value) {
    if (center == value) return;
    center = value;
    ShapeChanged();
}

void BoxCollider3D::SetSize(Vec3 value) {
    if (size == value) return;
    size = value;
    ShapeChanged();
}

}  // namespace engine
