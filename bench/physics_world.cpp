// A heavy world, 60 to 2000 balls raining onto 50 zig-zag edges, stepped
// through the engine's physics (step, write-back to transforms, per-pair
// contacts with stay, hook dispatch, the sweep guard) against the same world
// stepped by bare Box2D calls with its own continuous collision. Reported as
// engine / Box2D (target: < 1.25 at every size).

#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include "BareBox2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using engine::Vec2;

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

    explicit EngineWorld(int balls) {
        for (int k = 0; k < kEdges; ++k) e.CreateObject("Edge").AddComponent<engine::EdgeCollider2D>().SetPoints(EdgePoints(k));
        for (int i = 0; i < balls; ++i) {
            engine::GameObject& ball = e.CreateObject("Ball");
            ball.GetTransform().SetPosition(BallAt(i));
            ball.AddComponent<engine::Rigidbody2D>();
            ball.AddComponent<engine::CircleCollider2D>().SetRadius(kRadius);
        }
    }
    void Step() { physics.Step(); }
};

struct BareWorld {
    b2World world{b2Vec2(0.0f, -9.81f)};

    explicit BareWorld(int balls) {
        for (int k = 0; k < kEdges; ++k) {
            const std::vector<Vec2> points = EdgePoints(k);
            benchbox2d::AddLine(world, std::span<const Vec2>(points));
        }
        for (int i = 0; i < balls; ++i) benchbox2d::AddBall(world, BallAt(i).x, BallAt(i).y, kRadius);
    }
    void Step() { world.Step(0.02f, 8, 3); }
};

template <class World>
double TimeSteps(World& world) {
    const auto start = std::chrono::steady_clock::now();
    for (int s = 0; s < kSteps; ++s) world.Step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EngineVsBareBox2D(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    double ours = 0.0;
    double bare = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engineWorld = std::make_unique<EngineWorld>(balls);
        auto bareWorld = std::make_unique<BareWorld>(balls);
        state.ResumeTiming();
        const double o = TimeSteps(*engineWorld);
        const double b = TimeSteps(*bareWorld);
        ours += o;
        bare += b;
        state.SetIterationTime(o);
        state.PauseTiming();
        engineWorld.reset();
        bareWorld.reset();
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["engine_ms_per_step"] = 1000.0 * ours / n / kSteps;
    state.counters["box2d_ms_per_step"] = 1000.0 * bare / n / kSteps;
    state.counters["ratio"] = ours / bare;
}
BENCHMARK(BM_EngineVsBareBox2D)->Arg(60)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);

// The same world run as the game runs it: whole headless frames.
void BM_EngineFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<EngineWorld>(300);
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
