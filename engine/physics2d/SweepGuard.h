#pragma once
// Keeps bodies from sinking into or passing through thin shapes without
// Box2D's own continuous collision. Box2D's SolveTOI walks every contact of
// the world again after each impact it finds, so a thousand balls landing in
// one step cost it a hundred milliseconds.
//
// After each step the guard judges every moving body against the static and
// kinematic shapes near its path by how far the pair closed in on each other
// in that step (the body's own travel and the bar's, together). A pair that
// closed by too little to matter is left alone. Otherwise the guard looks
// where the step left the body: a ball whose centre came nearer a surface
// than three quarters of its radius, or any body that crossed to the other
// side of a shape, is put back where it first touched (a kinematic bar
// carries it on from there), so the next step's contact stops it from the
// side it came from. A body that was touching the shape when the step began
// and only sank deeper is pushed back out along the surface's normal instead,
// never held back, so a ball rolling or sliding along a line keeps going.
// Sleeping bodies in the way of a moving bar are judged too, and woken.
// Bodies marked as bullets also get Box2D's continuous collision.

#include <box2d/box2d.h>

#include <vector>

namespace engine {

class SweepGuard {
public:
    // How near a ball's centre may come to a surface, as a share of its radius.
    static constexpr float kClosestShare = 0.75f;

    explicit SweepGuard(b2ContactFilter& filter) : filter_(&filter) {}

    // Before the step: notes where every moving body starts. True when some
    // awake body is a bullet, which needs Box2D's continuous collision.
    bool Before(b2World& world);
    // After the step: puts back or pushes out the bodies that sank or crossed.
    void After(b2World& world);

    // Whether some body was awake when the step began (and so may have moved).
    [[nodiscard]] bool AnyAwake() const { return !starts_.empty(); }
    // Whether `body` was awake when the step began (bodies in world-list order:
    // ask about each body of the list in turn).
    [[nodiscard]] bool WasAwake(const b2Body* body, std::size_t& cursor) const {
        if (cursor < starts_.size() && starts_[cursor].body == body) {
            ++cursor;
            return true;
        }
        return false;
    }

    // Bodies put back or pushed out in the last step (for tests and benchmarks).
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
    // A kinematic body that moved in the step.
    struct Mover {
        const Start* start = nullptr;
        b2Sweep sweep{};
        b2AABB box{};
        float travel = 0.0f;
    };
    // What the guard does to one body: the earliest first touch that needs a
    // put-back (and the bar that made it), else the deepest push-out.
    struct Verdict {
        float backTo = 1.0f;
        const Mover* by = nullptr;
        b2Vec2 push{0.0f, 0.0f};
        float pushLength = 0.0f;
    };
    // One pair of shapes over the step.
    struct Pair {
        const b2Shape* mine = nullptr;
        const b2Shape* other = nullptr;
        int child = 0;
        const b2Sweep* mySweep = nullptr;
        b2Sweep otherSweep{};
        const Mover* mover = nullptr;
        float closing = 0.0f;  // the most the two closed in on each other
        float closest = 0.0f;  // the nearest the cores may come at the end
    };

    [[nodiscard]] static Size Measure(const b2Body& body);
    [[nodiscard]] static b2Sweep SweepOf(const Start& s);
    [[nodiscard]] static float Travel(const Start& s, const Size& size);
    [[nodiscard]] const Mover* FindMover(const b2Body& body) const;
    [[nodiscard]] float BarTravelNear(const b2AABB& box) const;
    // False only when no bar's swept box can meet the body's (a cheap test
    // first, on the boxes Box2D made in the step).
    [[nodiscard]] bool NearABar(const b2Body& body) const;
    void GuardSleepersInTheWay();
    void Guard(const Start& s, float closing);
    void Judge(const Pair& pair, Verdict& verdict) const;
    void Apply(b2Body& body, const b2Sweep& sweep, const Verdict& verdict);

    b2ContactFilter* filter_;
    std::vector<Start> starts_;       // this step's moving bodies, in body-list order
    std::vector<Start> sleepers_;     // sleeping bodies a bar may have met this step
    std::vector<Mover> movers_;
    int caught_ = 0;
};

}  // namespace engine
