#pragma once
// A circle; its radius grows with the larger of the object's x and y scales.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    static void Reflect(TypeBuilder<CircleCollider2D>& t) {
        t.Inherit<Collider2D>().Field("radius", &CircleCollider2D::radius).Positive();
    }

    [[nodiscard]] float GetRadius() const { return radius; }
    void SetRadius(float value);  // local units, before the object's scale

protected:
    void CreateShapes(b2Body& body, const ShapeFrame& frame) override;
    [[nodiscard]] Bounds2D ComputeBounds() const override;

private:
    float radius = 0.5f;
};

}  // namespace engine
