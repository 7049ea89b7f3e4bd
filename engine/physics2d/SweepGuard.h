#pragma once
// Keeps fast bodies from passing through thin shapes without Box2D's own
// continuous collision. Box2D's SolveTOI walks every contact of the world
// again after each impact it finds, so a thousand balls landing in one step
// cost it a hundred milliseconds. The guard looks only at bodies that moved
// more than half their own thickness in the step (or were in the way of a
// fast kinematic bar): it sweeps each one against the static and kinematic
// shapes along its path, and one that touched a shape on the way is put back
// where it first touched (a kinematic bar carries it on from there), so the
// next step's contact stops it, from the side it came from.
// Bodies marked as bullets still get Box2D's continuous collision.

#include <box2d/box2d.h>

#include <vector>

namespace engine {

class SweepGuard {
public:
    explicit SweepGuard(b2ContactFilter& filter) : filter_(&filter) {}

    // Before the step: notes where every moving body starts. True when some
    // awake body is a bullet, which needs Box2D's continuous collision.
    bool Before(b2World& world);
    // After the step: puts bodies that crossed a shape back at first touch.
    void After(b2World& world);

    // Bodies put back in the last step (for tests and benchmarks).
    [[nodiscard]] int CaughtInLastStep() const { return caught_; }

private:
    struct Start {
        b2Body* body = nullptr;
        b2Vec2 center{};  // world centre of mass
        float angle = 0.0f;
    };
    struct Size {
        float thickness = b2_maxFloat;  // the thinnest solid shape's width
        float reach = 0.0f;             // farthest shape point from the centre of mass
    };
    [[nodiscard]] static Size Measure(const b2Body& body);
    [[nodiscard]] static b2Sweep SweepOf(const Start& s);
    [[nodiscard]] static bool Fast(const Start& s);
    [[nodiscard]] bool NearFastKinematic(const b2AABB& box) const;
    void Guard(b2World& world, const Start& s);

    b2ContactFilter* filter_;
    std::vector<Start> starts_;               // this step's moving bodies, in body-list order
    std::vector<const Start*> fastKinematic_;
    std::vector<b2AABB> kinematicBoxes_;
    std::vector<b2Fixture*> found_;
    int caught_ = 0;
};

}  // namespace engine
