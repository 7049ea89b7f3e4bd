#pragma once
// A sphere collider. Its radius grows with the largest axis of the object's world scale.

#include "engine/physics3d/Collider3D.h"

namespace engine {

class SphereCollider3D : public Collider3D {
public:
    static void Reflect(TypeBuilder<SphereCollider3D>& t);

    // The sphere's centre in the object's local space.
    [[nodiscard]] Vec3 GetCenter() const { return center; }
    void SetCenter(Vec3 value);
    // Local radius (default 0.5, a sphere of diameter 1).
    [[nodiscard]] float GetRadius() const { return radius; }
    void SetRadius(float value);

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) override;
    [[nodiscard]] Vec3 ShapeCenter() const override { return center; }

private:
    Vec3 center{};
    float radius = 0.5f;
};

}  // namespace engine
