#pragma once
// A box collider: `size` in the object's local space, scaled by its world scale.

#include "engine/physics3d/Collider3D.h"

namespace engine {

class BoxCollider3D : public Collider3D {
public:
    static void Reflect(TypeBuilder<BoxCollider3D>& t);

    // The box's centre in the object's local space.
    [[nodiscard]] Vec3 GetCenter() const { return center; }
    void SetCenter(Vec3 value);
    // Full edge lengths, local space (default 1 x 1 x 1).
    [[nodiscard]] Vec3 GetSize() const { return size; }
    void SetSize(Vec3 value);

protected:
    [[nodiscard]] std::unique_ptr<btCollisionShape> BuildShape(Vec3 scale) override;
    [[nodiscard]] Vec3 ShapeCenter() const override { return center; }

private:
    Vec3 center{};
    Vec3 size{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
