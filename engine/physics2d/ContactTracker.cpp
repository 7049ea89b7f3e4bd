/*
 * Turns Box2D's touching contacts into the engine's trigger and collision hooks, one event per
 * pair of colliders however many fixtures they have. Box2D reports begins and ends as they happen;
 * Gather then scans the world's contact list, merges it by pair, compares it with the pairs that
 * touched at the last scan and queues enters, stays and exits. Dispatch afterwards delivers the
 * queue to both sides. Queued events are indices into scan_ and ended_, so neither list may change
 * between Gather and the end of Dispatch.
 */
#include "engine/physics2d/ContactTracker.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/PhysicsId.h"
#include "engine/physics2d/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <exception>

namespace engine {

namespace {

Vec2 ToVec2(const b2Vec2& v) { return {v.x, v.y}; }

// Indexed by the number of a Kind, so this table, the one in HookBit and the enum must keep the
// same order.
const char* HookName(int kind) {
    static constexpr const char* names[] = {"OnTriggerEnter2D", "OnTriggerExit2D", "OnCollisionEnter2D",
                                            "OnCollisionStay2D", "OnCollisionExit2D"};
    return names[kind];
}

std::uint8_t HookBit(int kind) {
    static constexpr std::uint8_t bits[] = {kTriggerEnter2DHook, kTriggerExit2DHook, kCollisionEnter2DHook,
                                            kCollisionStay2DHook, kCollisionExit2DHook};
    return bits[kind];
}

}  // namespace

// Box2D calls this before it solves the new contact, so the velocities saved here are those of the
// approach. By the time Scan reads the bodies, the bounce may already have changed them.
void ContactTracker::BeginContact(b2Contact* contact) {
    changed_ = true;
    Impact i;
    i.a = contact->GetFixtureA()->GetUserData().pointer;
    i.b = contact->GetFixtureB()->GetUserData().pointer;
    i.velocityA = ToVec2(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
    i.velocityB = ToVec2(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
    impacts_.push_back(i);
}

// The first recorded impact of the pair wins. Its fixtures may come in the other order, and then
// the velocities are swapped so that velocityA still belongs to pair.a. With no record, the pair
// keeps the velocities Scan read.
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

void ContactTracker::EndContact(b2Contact*) { changed_ = true; }

void ContactTracker::Gather(b2World& world, bool anyAwake, std::size_t liveObjects) {
    if (!anyAwake && !changed_ && liveObjects == liveObjects_) {
        // Nothing moved and nothing touched or parted: the touching pairs and
        // their points are the last scan's (Box2D does not update a sleeping
        // body's contacts either), and so are the stays.
        events_ = stays_;
        return;
    }
    Scan(world);
    MergeScan();
    QueueEvents();
    stays_.clear();
    // The copies stay usable in later quiet steps because their indices point into scan_, which
    // only the next Scan clears.
    for (const Event& ev : events_)
        if (ev.kind == Kind::CollisionStay) stays_.push_back(ev);
    changed_ = false;
    liveObjects_ = liveObjects;
}

void ContactTracker::Scan(b2World& world) {
    scan_.clear();
    keys_.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        // Box2D also lists contacts whose boxes merely overlap; those are not touching yet.
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Pair p;
        p.a = fa->GetUserData().pointer;
        p.b = fb->GetUserData().pointer;
        // A fixture with id 0 names no collider, and two fixtures of one collider are no pair.
        if (p.a == 0 || p.b == 0 || p.a == p.b) continue;
        p.trigger = fa->IsSensor() || fb->IsSensor();
        p.velocityA = ToVec2(fa->GetBody()->GetLinearVelocity());
        p.velocityB = ToVec2(fb->GetBody()->GetLinearVelocity());
        const int count = c->GetManifold()->pointCount;
        // Contact points are read only by the begin and stay hooks, and a
        // stay nobody hears is not queued.
        constexpr std::uint8_t kWithPoints = kCollisionEnter2DHook | kCollisionStay2DHook;
        // Triggers get no hooks here, which leaves them without points and without stays.
        const std::uint8_t hooks = p.trigger ? 0 : HooksOf(p);
        p.staysHeard = (hooks & kCollisionStay2DHook) != 0;
        if (count > 0 && (hooks & kWithPoints) != 0) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            p.normal = ToVec2(wm.normal);
            for (int i = 0; i < count; ++i) p.points[static_cast<std::size_t>(i)] = ToVec2(wm.points[i]);
            p.pointCount = count;
        }
        // The smaller id goes first in the key, so contacts 7-3 and 3-7 both sort as 3-7. The
        // index into scan_ doubles as the contact's place in list order.
        keys_.push_back({std::min(p.a, p.b), std::max(p.a, p.b), p.a, p.b, static_cast<std::uint32_t>(scan_.size()), p.trigger});
        scan_.push_back(p);
    }
}

// The union of what both objects listen to; a collider that is gone adds nothing.
std::uint8_t ContactTracker::HooksOf(const Pair& pair) const {
    const Collider2D* a = Collider2D::FromUserData(pair.a, *registry_);
    const Collider2D* b = Collider2D::FromUserData(pair.b, *registry_);
    return (a ? a->GetGameObject().HookMask() : 0) | (b ? b->GetGameObject().HookMask() : 0);
}

void ContactTracker::MergeScan() {
    // One collider pair per key: its first fixture contact in list order
    // speaks for it; the others add their points and are skipped.
    std::sort(keys_.begin(), keys_.end(), [](const Touch& x, const Touch& y) {
        return x.SameKey(y) ? x.order < y.order : x.KeyLess(y);
    });
    current_.clear();
    for (const Touch& t : keys_) {
        if (!current_.empty() && current_.back().SameKey(t)) {
            Pair& keep = scan_[current_.back().order];
            Pair& more = scan_[t.order];
            more.duplicate = true;
            // Two contacts of two points each fill all four places; a third adds none. Normal and
            // velocities remain those of the first contact.
            for (int k = 0; k < more.pointCount && keep.pointCount < Collision2D::kMaxPoints; ++k)
                keep.points[static_cast<std::size_t>(keep.pointCount++)] = more.points[static_cast<std::size_t>(k)];
            continue;
        }
        current_.push_back(t);
    }
}

void ContactTracker::QueueEvents() {
    events_.clear();
    endedKeys_.clear();
    // Both lists are sorted by key: walk them together.
    std::size_t o = 0;
    // With 1-2 and 1-5 touching before and 1-5 and 2-3 now, 1-2 has ended, 1-5 is known and 2-3 is
    // fresh.
    for (const Touch& now : current_) {
        while (o < touching_.size() && touching_[o].KeyLess(now)) endedKeys_.push_back(touching_[o++]);
        const bool known = o < touching_.size() && touching_[o].SameKey(now);
        if (known) {
            ++o;
            continue;
        }
        Pair& p = scan_[now.order];
        p.fresh = true;
        UseImpactVelocities(p);
    }
    while (o < touching_.size()) endedKeys_.push_back(touching_[o++]);
    // Exits in the previous step's contact order.
    std::sort(endedKeys_.begin(), endedKeys_.end(), [](const Touch& x, const Touch& y) { return x.order < y.order; });
    ended_.resize(endedKeys_.size());
    // The contact may no longer exist, so an exit carries just the ids and the trigger flag
    // remembered from the last scan.
    for (std::size_t i = 0; i < endedKeys_.size(); ++i) {
        ended_[i] = Pair{};
        ended_[i].a = endedKeys_[i].a;
        ended_[i].b = endedKeys_[i].b;
        ended_[i].trigger = endedKeys_[i].trigger;
    }
    // Walks scan_ rather than the sorted keys, so events follow Box2D's contact order. A new
    // collision can queue its enter and, right behind it, a stay.
    for (std::uint32_t i = 0; i < scan_.size(); ++i) {
        const Pair& p = scan_[i];
        if (p.duplicate) continue;
        if (p.fresh) events_.push_back({p.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, false, i});
        if (!p.trigger && p.staysHeard) events_.push_back({Kind::CollisionStay, false, i});
    }
    for (std::uint32_t i = 0; i < ended_.size(); ++i) {
        events_.push_back({ended_[i].trigger ? Kind::TriggerExit : Kind::CollisionExit, true, i});
    }
    // The current pairs become the ones the next scan compares against. They must stay sorted by
    // key, which the erase in Forget preserves.
    touching_.swap(current_);
}

// Dropped pairs produce no exit at the next scan, and count as new if the collider touches again.
// Setting changed_ keeps Gather from replaying stays that still name this collider.
void ContactTracker::Forget(ObjectId collider) {
    const physics2d::PackedId packed = physics2d::PackId(collider);
    changed_ = true;
    std::erase_if(touching_, [packed](const Touch& t) { return t.a == packed || t.b == packed; });
}

void ContactTracker::Dispatch() {
    // Handlers run inside this loop. A Forget during it alters touching_ and changed_ only, so the
    // event and its pair stay in place.
    for (std::size_t i = 0; i < events_.size(); ++i) {
        const Event& ev = events_[i];
        Raise(ev.kind, ev.ended ? ended_[ev.index] : scan_[ev.index]);
    }
    events_.clear();
}

bool ContactTracker::Alive(const Collider2D& c) {
    return c.IsInWorld() && !c.IsDestroyPending() && c.GetGameObject().IsActiveInHierarchy();
}

Collider2D* ContactTracker::Live(physics2d::PackedId packed) const {
    Collider2D* c = Collider2D::FromUserData(packed, *registry_);
    return c && Alive(*c) ? c : nullptr;
}

void ContactTracker::Raise(Kind kind, const Pair& pair) {
    // Objects are freed only at the end of the frame, so the two colliders
    // found here stay valid through the event; their state is checked again
    // before every call, since handlers may destroy, disable or move anything,
    // and a party that left ends the event.
    Collider2D* a = Live(pair.a);
    Collider2D* b = Live(pair.b);
    if (!a || !b) return;
    // If a handler on the first side takes either collider out, the second side hears nothing.
    if (!Deliver(kind, pair, *a, *b, true)) return;
    Deliver(kind, pair, *b, *a, false);
}

bool ContactTracker::Deliver(Kind kind, const Pair& pair, Collider2D& self, Collider2D& other, bool selfIsA) {
    const GameObject& object = self.GetGameObject();
    const std::uint8_t hook = HookBit(static_cast<int>(kind));
    // Returning true lets Raise go on to the other side.
    if ((object.HookMask() & hook) == 0) return true;  // nobody here listens
    Collision2D collision;
    collision.collider = Handle<Collider2D>(other);
    collision.otherCollider = Handle<Collider2D>(self);
    collision.rigidbody = other.GetAttachedRigidbodyHandle();
    collision.otherRigidbody = self.GetAttachedRigidbodyHandle();
    // Box2D's normal points from A to B, while the receiver wants it pointing at itself. With A
    // below B the normal is (0, 1): A hears (0, -1) and B hears (0, 1).
    collision.normal = selfIsA ? -pair.normal : pair.normal;
    // If A rests and B falls at (0, -5), A hears (0, -5) and B hears (0, 5).
    collision.relativeVelocity = selfIsA ? pair.velocityB - pair.velocityA : pair.velocityA - pair.velocityB;
    collision.points = pair.points;
    collision.pointCount = pair.pointCount;

    // Only the components whose type overrides this contact hook hear it.
    return self.GetEngine().DeliverHook(
        self.GetGameObject(), HookName(static_cast<int>(kind)), HookReceivers::Live,
        [&](Component& c) {
            if ((c.FrameHooks() & hook) != 0) Call(c, kind, other, collision);
        },
        [&] { return Alive(self) && Alive(other); });
}

// Trigger hooks get the bare collider; the contact details go to collision hooks only.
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
