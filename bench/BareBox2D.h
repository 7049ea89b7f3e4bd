#pragma once
// The bare Box2D side of the physics benchmarks: the same shapes the engine
// makes, built with plain Box2D calls, stepped with the continuous-collision
// setting the engine ran with.

#include "engine/physics2d/Physics2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

namespace benchbox2d {

// A polyline's edges as the engine makes them, on `body`: each segment a pair of
// one-sided edges, one per winding, the neighbouring points as ghosts, folded
// back at the free ends.
template <class Point>
void AddEdgePairs(b2Body& body, std::span<const Point> points, float friction) {
    auto at = [&](std::size_t i) { return b2Vec2(points[i].x, points[i].y); };
    for (std::size_t p = 1; p < points.size(); ++p) {
        const b2Vec2 a = at(p - 1), b = at(p);
        const b2Vec2 before = p >= 2 ? at(p - 2) : b;
        const b2Vec2 after = p + 1 < points.size() ? at(p + 1) : a;
        b2EdgeShape edge;
        b2FixtureDef fd;
        fd.shape = &edge;
        fd.friction = friction;
        edge.SetOneSided(before, a, b, after);
        body.CreateFixture(&fd);
        edge.SetOneSided(after, b, a, before);
        body.CreateFixture(&fd);
    }
}

// A drawn line as the engine makes it, on a static body of its own.
template <class Point>
void AddLine(b2World& world, std::span<const Point> points) {
    b2BodyDef def;
    AddEdgePairs(*world.CreateBody(&def), points, 0.4f);
}

// A ball as the engine makes it: friction 0.4, angular drag 0.05, unit mass.
inline void AddBall(b2World& world, float x, float y, float radius) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(x, y);
    def.angularDamping = 0.05f;
    b2Body* body = world.CreateBody(&def);
    b2CircleShape circle;
    circle.m_radius = radius;
    b2FixtureDef fd;
    fd.shape = &circle;
    fd.density = 1.0f;
    fd.friction = 0.4f;
    body->CreateFixture(&fd);
    b2MassData md;
    body->GetMassData(&md);
    md.I *= 1.0f / md.mass;
    md.mass = 1.0f;
    body->SetMassData(&md);
}

// Box2D's continuous collision as the engine ran it, step by step, for the
// bare side of one run. The engine turns it on only for steps with an awake
// bullet (and guards the rest itself); Box2D's default is on, which costs the
// bare side what the engine never pays. The engine side notes its world after
// each step or frame; the bare side steps through Step(), which sets the same
// setting for its step of the same number; Report() says which setting both
// ran, as counters a test compares.
class ContinuousAsEngine {
public:
    // A new pair of worlds: the engine's steps are counted from here.
    void Begin(const engine::Physics2D& physics) {
        steps_.clear();
        next_ = 0;
        seenSteps_ = physics.StepCount();
        seenContinuous_ = physics.ContinuousStepCount();
    }
    // After the engine stepped (once or a frame's worth): its steps since the last note.
    void NoteEngine(const engine::Physics2D& physics) {
        long continuous = physics.ContinuousStepCount() - seenContinuous_;
        for (long s = seenSteps_; s < physics.StepCount(); ++s) {
            steps_.push_back(continuous > 0);
            engineContinuous_ += continuous-- > 0 ? 1 : 0;
            ++engineSteps_;
        }
        seenSteps_ = physics.StepCount();
        seenContinuous_ = physics.ContinuousStepCount();
    }
    // One bare step, with the setting of the engine's step of the same number.
    void Step(b2World& world, float dt = 0.02f, int velocityIterations = 8, int positionIterations = 3) {
        const bool on = next_ < steps_.size() ? steps_[next_] : (!steps_.empty() && steps_.back());
        world.SetContinuousPhysics(on);
        world.Step(dt, velocityIterations, positionIterations);
        bareContinuous_ += world.GetContinuousPhysics() ? 1 : 0;
        ++bareSteps_;
        ++next_;
    }
    // Engine steps of this pair the bare side has not run yet.
    [[nodiscard]] std::size_t Pending() const { return next_ < steps_.size() ? steps_.size() - next_ : 0; }
    // Counters engine_steps, engine_continuous_steps, box2d_steps and
    // box2d_continuous_steps over every run, and a label naming the setting.
    void Report(benchmark::State& state) const {
        state.counters["engine_steps"] = static_cast<double>(engineSteps_);
        state.counters["engine_continuous_steps"] = static_cast<double>(engineContinuous_);
        state.counters["box2d_steps"] = static_cast<double>(bareSteps_);
        state.counters["box2d_continuous_steps"] = static_cast<double>(bareContinuous_);
        state.SetLabel(engineContinuous_ == 0
                           ? std::string("Box2D continuous collision off on both sides, as the engine ran")
                           : fmt::format("Box2D continuous collision on in {} of {} steps on both sides, as the engine ran",
                                         engineContinuous_, engineSteps_));
    }

private:
    std::vector<bool> steps_;  // this pair's engine steps: continuous or not
    std::size_t next_ = 0;     // the bare side's next step in it
    long seenSteps_ = 0, seenContinuous_ = 0;
    long engineSteps_ = 0, engineContinuous_ = 0, bareSteps_ = 0, bareContinuous_ = 0;
};

}  // namespace benchbox2d
