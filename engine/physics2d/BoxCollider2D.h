#pragma once
// A rectangle, optionally with rounded corners (edge radius); it stretches
// with the object's scale and turns with its rotation.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<BoxCollider2D>& t) {
        t.Inherit<Collider2D>().Field("size", &BoxCollider2D::size).Positive().Field("edgeRadius", &BoxCollider2D::edgeRadius).NotNegative();
    }

    [[nodiscard]] Vec2 GetSize() const { return size; }
    void SetSize(Vec2 value);  // local units, before the object's scale
    [[nodiscard]] float GetEdgeRadius() const { return edgeRadius; }
    void SetEdgeRadius(float value);

protected:
    void CreateShapes(b2Body& body, const ShapeFrame& frame) override;
    [[nodiscard]] Bounds2D ComputeBounds() const override;

private:
    Vec2 size{1.0f, 1.0f};
    float edgeRadius = 0.0f;
};

}  // namespace engine
