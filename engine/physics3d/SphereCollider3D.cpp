/*
 * Builds a Bullet sphere from the local radius and the object's scale, and calls ShapeChanged()
 * only when the centre or radius takes a different value.
 */
#include "engine/physics3d/SphereCollider3D.h"

#include "engine/physics3d/BulletBridge.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kSmallest = 1.0e-4f;

}  // namespace

void SphereCollider3D::Reflect(TypeBuilder<SphereCollider3D>& t) {
    t.Inherit<Collider3D>().Field("center", &SphereCollider3D::center).Field("radius", &SphereCollider3D::radius).Positive();
}

std::unique_ptr<btCollisionShape> SphereCollider3D::BuildShape(Vec3 scale) {
    const float largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // A radius of 0.5 under scale (1, -3, 2) gives 1.5. The floor keeps a zero radius or scale
    // from producing a sphere of no size.
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius) * largest, kSmallest));
}

void SphereCollider3D::SetCenter(Vec3 value) {
    if (center == value) return;
    center = value;
    ShapeChanged();
}

void SphereCollider3D::SetRadius(float value) {
    if (radius == value) return;
    radius = value;
    ShapeChanged();
}

}  // namespace engine
