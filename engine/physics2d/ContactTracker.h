#pragma once
// Turns Box2D's touching contacts into per-collider-pair events after a step.
// Box2D reports per fixture and has no "stay"; a pair of colliders (an edge is
// two fixtures per segment) is touching while any of its fixture pairs touches.
// After each step the touching set is rebuilt from the world's contact list and
// compared with the last one: new pairs begin, missing pairs end, and every
// touching collision pair stays, in the begin step too and while bodies sleep.
// Nothing here holds a contact pointer past the scan, and nothing changes the
// world while Box2D runs.

#include "engine/core/Math.h"
#include "engine/core/ObjectId.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/physics2d/PhysicsId.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;
class Component;
class ObjectRegistry;

class ContactTracker : public b2ContactListener {
public:
    explicit ContactTracker(const ObjectRegistry& registry) : registry_(&registry) {}

    // Before each step.
    void BeginStep() { impacts_.clear(); }
    // Box2D's callback, inside the step: only notes the bodies' velocities at
    // first touch (after the solver they may be at rest already).
    void BeginContact(b2Contact* contact) override;

    // Box2D's callback: a touching contact stopped touching or went away.
    void EndContact(b2Contact* contact) override;

    // Reads the touching contacts of the step that just ran and queues the
    // events. `anyAwake`: some body moved in the step. When none did and no
    // contact began, ended or was forgotten since the last scan, and no object
    // or component came or went (`liveObjects`, the registry's count), the
    // world is as it was: its contacts are not walked again and the same stay
    // events are queued.
    void Gather(b2World& world, bool anyAwake, std::size_t liveObjects);
    // Calls the hooks of the queued events; handlers may change the world.
    void Dispatch();
    // A collider left the world: its pairs are forgotten (no exit), so a return
    // raises entry again, and its queued events are dropped at dispatch.
    void Forget(ObjectId collider);

    [[nodiscard]] std::size_t TouchingPairCount() const { return touching_.size(); }

private:
    enum class Kind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

    // One touching fixture contact of this step, in contact-list order.
    struct Pair {
        physics2d::PackedId a = 0, b = 0;  // packed collider ids, in Box2D's A/B order
        bool trigger = false;
        bool fresh = false;      // the collider pair was not touching in the previous step
        bool duplicate = false;  // another fixture contact of the same collider pair came first
        bool staysHeard = false; // one of the objects has a stay hook
        Vec2 normal{};           // from A to B
        Vec2 velocityA{}, velocityB{};
        std::array<Vec2, Collision2D::kMaxPoints> points{};
        int pointCount = 0;
    };
    // A collider pair, small enough to sort cheaply.
    struct Touch {
        physics2d::PackedId lo = 0, hi = 0;  // the two ids ordered: the key
        physics2d::PackedId a = 0, b = 0;
        std::uint32_t order = 0;        // index of its first contact in this step's scan
        bool trigger = false;

        [[nodiscard]] bool KeyLess(const Touch& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
        [[nodiscard]] bool SameKey(const Touch& o) const { return lo == o.lo && hi == o.hi; }
    };
    struct Impact {
        physics2d::PackedId a = 0, b = 0;
        Vec2 velocityA{}, velocityB{};
    };
    struct Event {
        Kind kind;
        bool ended;          // index into ended_ rather than scan_
        std::uint32_t index;
    };

    void Scan(b2World& world);
    void UseImpactVelocities(Pair& pair) const;
    // The contact hooks of the two objects together.
    [[nodiscard]] std::uint8_t HooksOf(const Pair& pair) const;
    void MergeScan();
    void QueueEvents();
    void Raise(Kind kind, const Pair& pair);
    [[nodiscard]] static bool Alive(const Collider2D& c);
    [[nodiscard]] Collider2D* Live(physics2d::PackedId packed) const;
    // False when a party left during the calls.
    bool Deliver(Kind kind, const Pair& pair, Collider2D& self, Collider2D& other, bool selfIsA);
    static void Call(Component& c, Kind kind, Collider2D& other, const Collision2D& collision);

    const ObjectRegistry* registry_;  // the engine's, which outlives its physics
    std::vector<Pair> scan_;         // this step's touching fixture contacts
    std::vector<Touch> keys_;        // the same as collider pairs, sorted to merge them
    std::vector<Touch> current_;     // collider pairs touching now, by key
    std::vector<Touch> touching_;    // collider pairs touching after the last step, by key
    std::vector<Touch> endedKeys_;   // collider pairs that stopped touching this step
    std::vector<Pair> ended_;        // the same, as events see them
    std::vector<Event> events_;
    std::vector<Impact> impacts_;    // first touches of this step, in Box2D's order
    std::vector<Event> stays_;       // the stay events of the last scan, for a world at rest
    bool changed_ = true;            // a contact began or ended, or a pair was forgotten, since the last scan
    std::size_t liveObjects_ = 0;    // the registry's count at the last scan
};

}  // namespace engine
