/*
 * Turns a radius and offset into one Box2D circle and into world bounds, rebuilt through
 * ShapeChanged when the radius changes.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include "engine/core/Transform.h"

#include <box2d/box2d.h>

namespace engine {

namespace {
// Smaller circles (a ball scaled to nothing) have no shape at all.
constexpr float kMinRadius = 1.0e-3f;
}  // namespace

void CircleCollider2D::SetRadius(float value) {
    if (radius == value) return;
    radius = value;
    ShapeChanged();
}

void CircleCollider2D::CreateShapes(b2Body& body, const ShapeFrame& frame) {
    const float r = radius * frame.RadiusScale();
    // NaN fails the negated comparison, and infinity the second test.
    if (!(r >= kMinRadius) || !std::isfinite(r)) return;
    b2CircleShape shape;
    shape.m_p = frame.Map(GetOffset());
    shape.m_radius = r;
    AddFixture(body, shape);
}

Bounds2D CircleCollider2D::ComputeBounds() const {
    const Transform& t = GetTransform();
    const Vec3 s = t.GetLossyScale();
    const float r = radius * std::max(std::fabs(s.x), std::fabs(s.y));
    Bounds2D b = Bounds2D::Around(t.TransformPoint(Vec3(GetOffset())).XY());
    // The centre is a box of no size, so padding it by the radius gives the circle's full extent,
    // whatever the rotation.
    b.Expand(std::fabs(r));
    return b;
}

}  // namespace engine
