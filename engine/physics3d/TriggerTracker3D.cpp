#include "engine/physics3d/TriggerTracker3D.h"

#include "engine/core/Engine.h"
#include "engine/physics3d/BulletBridge.h"
#include "engine/physics3d/Collider3D.h"

#include <algorithm>

namespace engine {

namespace {

// The first contact point that really penetrates: Bullet keeps points a little
// apart too (within its breaking threshold), which are not an overlap yet.
const btManifoldPoint* PenetratingPoint(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& p = manifold.getContactPoint(i);
        if (p.getDistance() <= 0.0f) return &p;
    }
    return nullptr;
}

bool Alive(const Collider3D& c) {
    return c.IsInWorld() && !c.IsDestroyPending() && c.GetGameObject().IsActiveInHierarchy();
}

}  // namespace

void TriggerTracker3D::Gather(btDispatcher& dispatcher) {
    scan_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        const btManifoldPoint* point = PenetratingPoint(m);
        if (!point) continue;
        Collider3D* a = Collider3D::FromBullet(*m.getBody0(), point->m_index0, epoch_);
        Collider3D* b = Collider3D::FromBullet(*m.getBody1(), point->m_index1, epoch_);
        if (!a || !b || a == b || (!a->IsTrigger() && !b->IsTrigger())) continue;
        const std::uint64_t pa = Pack(a->Id()), pb = Pack(b->Id());
        scan_.push_back({pa < pb ? Key{pa, pb} : Key{pb, pa}, a->Id(), b->Id()});
    }
    current_.clear();
    for (const Pair& p : scan_) current_.push_back(p.key);
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());

    for (const Pair& p : scan_) {
        if (std::binary_search(previous_.begin(), previous_.end(), p.key)) continue;
        const bool queued = std::any_of(entering_.begin(), entering_.end(), [&p](const Pair& q) { return q.key == p.key; });
        if (!queued) entering_.push_back(p);
    }
    previous_.swap(current_);
}

void TriggerTracker3D::Forget(ObjectId collider) {
    const std::uint64_t id = Pack(collider);
    std::erase_if(previous_, [id](const Key& k) { return k.first == id || k.second == id; });
}

Collider3D* TriggerTracker3D::Live(ObjectId id) const {
    auto* c = dynamic_cast<Collider3D*>(ObjectRegistry::Resolve(ObjectId{id.slot, id.generation, epoch_}));
    return c && Alive(*c) ? c : nullptr;
}

void TriggerTracker3D::Dispatch() {
    // Objects are freed only at the end of the frame, so the colliders found
    // here stay valid through an entry; their state is checked before every
    // call, since handlers may destroy or disable anything.
    for (std::size_t i = 0; i < entering_.size(); ++i) {
        Collider3D* a = Live(entering_[i].a);
        Collider3D* b = Live(entering_[i].b);
        if (!a || !b) continue;
        if (Deliver(*a, *b)) Deliver(*b, *a);
    }
    entering_.clear();
}

bool TriggerTracker3D::Deliver(Collider3D& self, Collider3D& other) const {
    return self.GetEngine().DeliverHook(
        self.GetGameObject(), "OnTriggerEnter", HookReceivers::Live,
        [&](Component& c) { c.OnTriggerEnter(other); }, [&] { return Alive(self) && Alive(other); });
}

}  // namespace engine
