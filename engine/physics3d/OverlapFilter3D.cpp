/*
 * Decides whether Bullet may pair two broadphase proxies: the cheap group and mask test must pass
 * in both directions before either proxy is traced through its owner's id to a scene object.
 */
#include "engine/physics3d/OverlapFilter3D.h"

#include "engine/core/Component.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/physics3d/BulletBridge.h"

namespace engine {

namespace {

const GameObject* SceneObjectOf(const btBroadphaseProxy& proxy, std::uint32_t epoch) {
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    if (!object) return nullptr;
    // Bodies and colliders are both components; either names its scene object.
    const auto* owner = dynamic_cast<const Component*>(ObjectRegistry::Resolve(physics3d::OwnerOf(*object, epoch)));
    return owner ? &owner->GetGameObject() : nullptr;
}

}  // namespace

bool OverlapFilter3D::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const bool wanted = (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
                        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
    if (!wanted) return false;
    const GameObject* a = SceneObjectOf(*proxy0, epoch_);
    // An owner that does not resolve gives null on either side, and the pair is then kept, since
    // two nulls say nothing about a shared object.
    return a == nullptr || a != SceneObjectOf(*proxy1, epoch_);
}

}  // namespace engine
