/*
 * Builds rotation and placement maps and measures a map's mean stretch.
 */
#include "engine/render/Affine2.h"

#include "engine/core/Transform.h"

namespace engine {

float Affine2::MeanScale() const {
    // The determinant scales areas, so its root scales lengths: factors 2 and 8 give 4. Mirrored
    // maps have a negative determinant.
    return std::sqrt(std::fabs(Determinant()));
}

Affine2 Affine2::Rotation(float degrees) {
    const float r = degrees * kDeg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0.0f, 0.0f};
}

Affine2 Affine2::LocalToWorld(const Transform& transform) {
    const Vec3 p = transform.GetPosition();
    const Vec3 s = transform.GetLossyScale();
    return Translation(p.XY()) * Rotation(transform.GetRotation().ZAngle()) * Scaling(s.XY());
}

}  // namespace engine
