#pragma once
// A 2D affine map (rotation, scale, shear, translation), used to take a shape's
// local points through its object's placement and the camera to screen pixels.

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Affine2 {
    // | a c tx |
    // | b d ty |
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    [[nodiscard]] constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    [[nodiscard]] constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // This map after `first`: (this * first)(p) = this(first(p)).
    [[nodiscard]] constexpr Affine2 operator*(const Affine2& first) const {
        return {a * first.a + c * first.b, b * first.a + d * first.b,
                a * first.c + c * first.d, b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    [[nodiscard]] constexpr float Determinant() const { return a * d - b * c; }
    // How far a unit length stretches on average (for widths and radii).
    [[nodiscard]] float MeanScale() const;

    [[nodiscard]] static constexpr Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    [[nodiscard]] static constexpr Affine2 Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    [[nodiscard]] static Affine2 Rotation(float degrees);
    // The object's local x, y plane to world x, y: position, rotation about z and world scale.
    [[nodiscard]] static Affine2 LocalToWorld(const Transform& transform);
};

}  // namespace engine
