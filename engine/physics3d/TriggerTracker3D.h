#pragma once
// Finds trigger entries after a step. Bullet has no trigger events of its own:
// after each step the dispatcher's manifolds are read, every collider pair with
// a trigger among it and a penetrating contact point is "overlapping", and a
// pair that overlaps now but did not after the previous step enters. Entries
// are raised after the scan, in manifold order, so nothing changes the world
// while Bullet runs and no manifold pointer is kept.

#include "engine/core/ObjectId.h"

#include <cstdint>
#include <utility>
#include <vector>

class btDispatcher;

namespace engine {

class Collider3D;

class TriggerTracker3D {
public:
    explicit TriggerTracker3D(std::uint32_t epoch) : epoch_(epoch) {}

    // Reads the overlaps of the step that just ran and queues the new ones.
    void Gather(btDispatcher& dispatcher);
    // Calls OnTriggerEnter on every component of both objects; handlers may change the world.
    void Dispatch();
    // A collider left the world: its pairs are forgotten, so a return enters again,
    // and its queued entries are dropped at dispatch.
    void Forget(ObjectId collider);

    [[nodiscard]] std::size_t OverlappingPairCount() const { return previous_.size(); }

private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;  // the two ids, smaller first
    struct Pair {
        Key key;
        ObjectId a, b;  // in Bullet's order
    };

    [[nodiscard]] static std::uint64_t Pack(ObjectId id) { return (std::uint64_t{id.slot} << 32) | id.generation; }
    [[nodiscard]] Collider3D* Live(ObjectId id) const;
    // False when a party left during the calls.
    bool Deliver(Collider3D& self, Collider3D& other) const;

    std::uint32_t epoch_;
    std::vector<Pair> scan_;       // this step's overlapping pairs, manifold order
    std::vector<Key> current_;     // the same keys, sorted, unique
    std::vector<Key> previous_;    // the keys after the previous step, sorted
    std::vector<Pair> entering_;   // queued for dispatch
};

}  // namespace engine
