#pragma once
// Bullet's broadphase filter for our world: the usual group and mask test, and
// no pair between two collision objects of the same scene object (a body and a
// trigger or mesh collider following it would otherwise meet themselves).
// Bullet calls it while it builds pairs; it only reads.

#include <btBulletDynamicsCommon.h>

#include <cstdint>

namespace engine {

class OverlapFilter3D : public btOverlapFilterCallback {
public:
    explicit OverlapFilter3D(std::uint32_t epoch) : epoch_(epoch) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    std::uint32_t epoch_;
};

}  // namespace engine
