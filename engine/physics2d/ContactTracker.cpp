#include "engine/physics2d/ContactTracker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsId.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <exception>

namespace engine {

namespace {

Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }

const char* HookName(int kind) {
    static constexpr const char* names[] = {"OnTriggerEnter2D", "OnTriggerExit2D", "OnCollisionEnter2D",
                                            "OnCollisionStay2D", "OnCollisionExit2D"};
    return names[kind];
}

}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
    Impact i;
    i.a = contact->GetFixtureA()->GetUserData().pointer;
    i.b = contact->GetFixtureB()->GetUserData().pointer;
    i.velocityA = ToVec2(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
    i.velocityB = ToVec2(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
    impacts_.push_back(i);
}

void ContactTracker::UseImpactVelocities(Pair& pair) const {
    for (const Impact& i : impacts_) {
        if (i.a == pair.a && i.b == pair.b) {
            pair.velocityA = i.velocityA;
            pair.velocityB = i.velocityB;
            return;
        }
        if (i.a == pair.b && i.b == pair.a) {
            pair.velocityA = i.velocityB;
            pair.velocityB = i.velocityA;
            return;
        }
    }
}

void ContactTracker::Gather(b2World& world) {
    Scan(world);
    MergeScan();
    QueueEvents();
}

void ContactTracker::Scan(b2World& world) {
    scan_.clear();
    std::uint32_t order = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Pair p;
        p.a = fa->GetUserData().pointer;
        p.b = fb->GetUserData().pointer;
        if (p.a == 0 || p.b == 0 || p.a == p.b) continue;
        p.lo = std::min(p.a, p.b);
        p.hi = std::max(p.a, p.b);
        p.order = order++;
        p.trigger = fa->IsSensor() || fb->IsSensor();
        p.velocityA = ToVec2(fa->GetBody()->GetLinearVelocity());
        p.velocityB = ToVec2(fb->GetBody()->GetLinearVelocity());
        const int count = c->GetManifold()->pointCount;
        if (!p.trigger && count > 0) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            p.normal = ToVec2(wm.normal);
            for (int i = 0; i < count; ++i) p.points[static_cast<std::size_t>(i)] = ToVec2(wm.points[i]);
            p.pointCount = count;
        }
        scan_.push_back(p);
    }
}

void ContactTracker::MergeScan() {
    // One entry per collider pair: the first fixture contact in list order
    // speaks for the pair; the others add their points.
    std::sort(scan_.begin(), scan_.end(), [](const Pair& x, const Pair& y) {
        return x.SameKey(y) ? x.order < y.order : x.KeyLess(y);
    });
    std::size_t out = 0;
    for (std::size_t i = 0; i < scan_.size(); ++i) {
        if (out > 0 && scan_[out - 1].SameKey(scan_[i])) {
            Pair& keep = scan_[out - 1];
            const Pair& more = scan_[i];
            for (int k = 0; k < more.pointCount && keep.pointCount < Collision2D::kMaxPoints; ++k)
                keep.points[static_cast<std::size_t>(keep.pointCount++)] = more.points[static_cast<std::size_t>(k)];
            continue;
        }
        scan_[out++] = scan_[i];
    }
    scan_.resize(out);
}

void ContactTracker::QueueEvents() {
    events_.clear();
    queued_.clear();
    ended_.clear();
    // Both lists are sorted by key: walk them together.
    std::size_t o = 0;
    for (Pair& now : scan_) {
        while (o < touching_.size() && touching_[o].KeyLess(now)) ended_.push_back(touching_[o++]);
        const bool known = o < touching_.size() && touching_[o].SameKey(now);
        now.fresh = !known;
        if (known) ++o;
        else UseImpactVelocities(now);
    }
    while (o < touching_.size()) ended_.push_back(touching_[o++]);

    byOrder_.resize(scan_.size());
    for (std::uint32_t i = 0; i < byOrder_.size(); ++i) byOrder_[i] = i;
    std::sort(byOrder_.begin(), byOrder_.end(), [&](std::uint32_t x, std::uint32_t y) { return scan_[x].order < scan_[y].order; });
    for (std::uint32_t i : byOrder_) {
        const Pair& p = scan_[i];
        const auto at = static_cast<std::uint32_t>(queued_.size());
        queued_.push_back(p);
        if (p.fresh) events_.push_back({p.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, at});
        if (!p.trigger) events_.push_back({Kind::CollisionStay, at});
    }
    std::sort(ended_.begin(), ended_.end(), [](const Pair& x, const Pair& y) { return x.order < y.order; });
    for (Pair& p : ended_) {
        p.pointCount = 0;
        const auto at = static_cast<std::uint32_t>(queued_.size());
        queued_.push_back(p);
        events_.push_back({p.trigger ? Kind::TriggerExit : Kind::CollisionExit, at});
    }
    touching_.swap(scan_);
}

void ContactTracker::Forget(ObjectId collider) {
    const std::uintptr_t packed = physics2d::PackId(collider);
    std::erase_if(touching_, [packed](const Pair& p) { return p.a == packed || p.b == packed; });
}

void ContactTracker::Dispatch() {
    for (std::size_t i = 0; i < events_.size(); ++i) Raise(events_[i].kind, queued_[events_[i].pair]);
    events_.clear();
}

Collider2D* ContactTracker::Live(std::uintptr_t packed) const {
    Object* o = ObjectRegistry::Resolve(physics2d::UnpackId(packed, epoch_));
    auto* c = o ? dynamic_cast<Collider2D*>(o) : nullptr;
    if (!c || !c->IsInWorld() || c->IsDestroyPending() || !c->GetGameObject().IsActiveInHierarchy()) return nullptr;
    return c;
}

void ContactTracker::Raise(Kind kind, const Pair& pair) {
    Collider2D* a = Live(pair.a);
    Collider2D* b = Live(pair.b);
    if (!a || !b) return;
    Deliver(kind, pair, *a, *b, true);
    a = Live(pair.a);
    b = Live(pair.b);
    if (!a || !b) return;
    Deliver(kind, pair, *b, *a, false);
}

void ContactTracker::Deliver(Kind kind, const Pair& pair, Collider2D& self, Collider2D& other, bool selfIsA) {
    Collision2D collision;
    collision.collider = Handle<Collider2D>(other);
    collision.otherCollider = Handle<Collider2D>(self);
    collision.rigidbody = Handle<Rigidbody2D>(other.GetAttachedRigidbody());
    collision.otherRigidbody = Handle<Rigidbody2D>(self.GetAttachedRigidbody());
    collision.normal = selfIsA ? -pair.normal : pair.normal;
    collision.relativeVelocity = selfIsA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
    collision.points = pair.points;
    collision.pointCount = pair.pointCount;

    const std::uintptr_t selfId = selfIsA ? pair.a : pair.b;
    const std::uintptr_t otherId = selfIsA ? pair.b : pair.a;
    // Handlers may destroy, disable or move anything: both parties are looked
    // up again before every call, and a party that left ends the event.
    for (std::size_t i = 0;; ++i) {
        Collider2D* me = Live(selfId);
        Collider2D* them = Live(otherId);
        if (!me || !them) return;
        const auto& components = me->GetGameObject().Components();
        if (i >= components.size()) return;
        Component& c = *components[i];
        if (c.IsDestroyPending()) continue;
        try {
            Call(c, kind, *them, collision);
        } catch (const std::exception& e) {
            log::Errorf("{} of {}: {}", HookName(static_cast<int>(kind)), c.Describe(), e.what());
        }
    }
}

void ContactTracker::Call(Component& c, Kind kind, Collider2D& other, const Collision2D& collision) {
    switch (kind) {
        case Kind::TriggerEnter: c.OnTriggerEnter2D(other); break;
        case Kind::TriggerExit: c.OnTriggerExit2D(other); break;
        case Kind::CollisionEnter: c.OnCollisionEnter2D(collision); break;
        case Kind::CollisionStay: c.OnCollisionStay2D(collision); break;
        case Kind::CollisionExit: c.OnCollisionExit2D(collision); break;
    }
}

}  // namespace engine
