// One heavy world, 300 balls raining onto 50 zig-zag edges, stepped through
// the engine's physics (step, write-back to transforms, per-pair contacts with
// stay, hook dispatch) against the same world stepped by bare Box2D calls.
// Reported as engine / Box2D (target: < 1.25).

#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "bench/RatioBench.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <vector>

namespace {

using engine::Vec2;

constexpr int kBalls = 300;
constexpr int kEdges = 50;
constexpr int kSteps = 250;  // five seconds of play
constexpr float kRadius = 0.2f;

// Ball i starts at BallAt(i); edge k has the points EdgePoints(k).
Vec2 BallAt(int i) { return {-4.0f + static_cast<float>(i % 20) * 0.42f, 12.0f + static_cast<float>(i / 20) * 0.45f}; }

std::vector<Vec2> EdgePoints(int k) {
    const float x0 = -4.5f + static_cast<float>(k % 5) * 2.0f;
    const float y0 = 10.0f - static_cast<float>(k / 5) * 1.6f;
    const float tilt = (k / 5) % 2 == 0 ? -0.25f : 0.25f;
    std::vector<Vec2> points;
    for (int p = 0; p < 6; ++p) {
        const float x = x0 + static_cast<float>(p) * 0.3f;
        points.push_back({x, y0 + tilt * (x - x0) + (p % 2 == 0 ? 0.0f : 0.04f)});
    }
    return points;
}

struct EngineWorld {
    engine::Engine e;
    engine::Physics2D& physics = e.AddSubsystem<engine::Physics2D>(e);

    EngineWorld() {
        for (int k = 0; k < kEdges; ++k) e.CreateObject("Edge").AddComponent<engine::EdgeCollider2D>().SetPoints(EdgePoints(k));
        for (int i = 0; i < kBalls; ++i) {
            engine::GameObject& ball = e.CreateObject("Ball");
            ball.GetTransform().SetPosition(BallAt(i));
            ball.AddComponent<engine::Rigidbody2D>();
            ball.AddComponent<engine::CircleCollider2D>().SetRadius(kRadius);
        }
    }
    void Step() { physics.Step(); }
    void Run() {
        for (int s = 0; s < kSteps; ++s) Step();
    }
};

struct BareWorld {
    b2World world{b2Vec2(0.0f, -9.81f)};

    BareWorld() {
        for (int k = 0; k < kEdges; ++k) {
            b2BodyDef def;
            b2Body* body = world.CreateBody(&def);
            const std::vector<Vec2> points = EdgePoints(k);
            auto at = [&](std::size_t i) { return b2Vec2(points[i].x, points[i].y); };
            for (std::size_t p = 1; p < points.size(); ++p) {
                // The shapes the engine makes: one one-sided edge per winding, the
                // neighbouring points as ghosts, folded back at the free ends.
                const b2Vec2 a = at(p - 1), b = at(p);
                const b2Vec2 before = p >= 2 ? at(p - 2) : b;
                const b2Vec2 after = p + 1 < points.size() ? at(p + 1) : a;
                b2EdgeShape edge;
                b2FixtureDef fd;
                fd.shape = &edge;
                fd.friction = 0.4f;
                edge.SetOneSided(before, a, b, after);
                body->CreateFixture(&fd);
                edge.SetOneSided(after, b, a, before);
                body->CreateFixture(&fd);
            }
        }
        for (int i = 0; i < kBalls; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(BallAt(i).x, BallAt(i).y);
            def.angularDamping = 0.05f;
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = kRadius;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1.0f;
            fd.friction = 0.4f;
            body->CreateFixture(&fd);
            b2MassData md;
            body->GetMassData(&md);
            md.I *= 1.0f / md.mass;  // the same unit mass the engine gives its balls
            md.mass = 1.0f;
            body->SetMassData(&md);
        }
    }
    void Step() { world.Step(0.02f, 8, 3); }
    void Run() {
        for (int s = 0; s < kSteps; ++s) Step();
    }
};

void BM_EngineVsBareBox2D(benchmark::State& state) {
    bench::MeasureAgainst<EngineWorld, BareWorld>(state, kSteps, "engine", "box2d", "step");
}
BENCHMARK(BM_EngineVsBareBox2D)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// The same world run as the game runs it: whole headless frames.
void BM_EngineFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<EngineWorld>();
        state.ResumeTiming();
        world->e.RunFrames(kSteps * 6 / 5);
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EngineFrames)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
