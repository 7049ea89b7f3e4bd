/*
 * Turns a size, offset and edge radius into one Box2D polygon and into world bounds. The setters
 * end in ShapeChanged, which, while the collider is in the world, runs CreateShapes and then
 * ComputeBounds again.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include "engine/core/Transform.h"

#include <box2d/box2d.h>

namespace engine {

namespace {
// Box2D asserts on polygons that collapse: thinner boxes have no shape.
constexpr float kMinSide = 2.0f * b2_linearSlop;
}  // namespace

void BoxCollider2D::SetSize(Vec2 value) {
    if (size == value) return;
    size = value;
    ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float value) {
    if (edgeRadius == value) return;
    edgeRadius = value;
    ShapeChanged();
}

void BoxCollider2D::CreateShapes(b2Body& body, const ShapeFrame& frame) {
    // A mirrored object has a negative scale; the side length must stay positive.
    const float w = std::fabs(size.x * frame.scale.x);
    const float h = std::fabs(size.y * frame.scale.y);
    // Written as a negated test so that NaN fails it too; the collider then has no fixture.
    if (!(w >= kMinSide && h >= kMinSide) || !std::isfinite(w) || !std::isfinite(h)) return;
    b2PolygonShape shape;
    // A scaled, turned rectangle is still a rectangle: centre, half sizes, angle.
    shape.SetAsBox(0.5f * w, 0.5f * h, frame.Map(GetOffset()), frame.angle);
    // The radius adds to the outside of the half sizes and never drops below Box2D's own polygon
    // skin.
    shape.m_radius = std::max(b2_polygonRadius, edgeRadius * frame.RadiusScale());
    AddFixture(body, shape);
}

Bounds2D BoxCollider2D::ComputeBounds() const {
    const Transform& t = GetTransform();
    const Vec2 o = GetOffset();
    const Vec2 half = size * 0.5f;
    // Rotation can make any corner the outermost: a 2 by 1 box turned 90 degrees is 1 wide and 2
    // high.
    Bounds2D b = Bounds2D::Around(t.TransformPoint(Vec3(o.x - half.x, o.y - half.y)).XY());
    b.Encapsulate(t.TransformPoint(Vec3(o.x + half.x, o.y - half.y)).XY());
    b.Encapsulate(t.TransformPoint(Vec3(o.x + half.x, o.y + half.y)).XY());
    b.Encapsulate(t.TransformPoint(Vec3(o.x - half.x, o.y + half.y)).XY());
    const Vec3 s = t.GetLossyScale();
    b.Expand(std::fabs(edgeRadius) * std::max(std::fabs(s.x), std::fabs(s.y)));
    return b;
}

}  // namespace engine
