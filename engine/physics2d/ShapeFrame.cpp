/*
 * Both mappings start from the collider's world scale; RelativeTo adds its place and turn as seen
 * from the body.
 */
#include "engine/physics2d/ShapeFrame.h"

#include "engine/core/Transform.h"

namespace engine {

ShapeFrame ShapeFrame::OnBodyObject(const Transform& collider) {
    ShapeFrame f;
    const Vec3 s = collider.GetLossyScale();
    f.scale = {s.x, s.y};
    return f;
}

ShapeFrame ShapeFrame::RelativeTo(const Transform& collider, const b2Body& body) {
    ShapeFrame f = OnBodyObject(collider);
    const Vec3 p = collider.GetPosition();
    f.origin = body.GetLocalPoint({p.x, p.y});
    // In radians: 90 degrees on a body at 0.5 gives about 1.07.
    f.angle = collider.GetRotation().ZAngle() * kDeg2Rad - body.GetAngle();
    return f;
}

}  // namespace engine
