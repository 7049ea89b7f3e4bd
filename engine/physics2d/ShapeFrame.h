#pragma once
// Maps a collider's local 2D geometry into the local frame of the Box2D body
// that carries it: scale by the object's world scale, then rotate and place
// relative to the body. Shapes follow the scale; the body's mass does not.

#include "engine/core/Math.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine {

class Transform;

struct ShapeFrame {
    Vec2 scale{1.0f, 1.0f};  // the collider object's world scale, x and y
    float angle = 0.0f;      // radians, collider relative to body
    b2Vec2 origin{0.0f, 0.0f};

    // For a collider on the body's own object: only the scale applies.
    [[nodiscard]] static ShapeFrame OnBodyObject(const Transform& collider);
    // For a collider below the body's object in the hierarchy.
    [[nodiscard]] static ShapeFrame RelativeTo(const Transform& collider, const b2Body& body);

    [[nodiscard]] b2Vec2 Map(Vec2 local) const {
        const float x = local.x * scale.x;
        const float y = local.y * scale.y;
        if (angle == 0.0f) return {origin.x + x, origin.y + y};
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        return {origin.x + c * x - s * y, origin.y + s * x + c * y};
    }
    // Radii grow with the larger of the two scales.
    [[nodiscard]] float RadiusScale() const { return std::max(std::fabs(scale.x), std::fabs(scale.y)); }

    bool operator==(const ShapeFrame& o) const {
        return scale == o.scale && angle == o.angle && origin.x == o.origin.x && origin.y == o.origin.y;
    }
};

}  // namespace engine
