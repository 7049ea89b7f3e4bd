// A 2000-point stroke drawn point by point through the game's Line (point list,
// renderer, edge collider that keeps its unchanged segments), against bare Box2D
// rebuilding the same edge list from scratch at every point: the pairs of
// one-sided edges with ghost vertices the engine makes. The cost of a point is
// reported for each quarter of the stroke, to show how it grows with the line.

#include "BareBox2D.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/input/Line.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using engine::Vec2;

constexpr int kPoints = 2000;
constexpr int kQuarters = 4;
constexpr int kQuarter = kPoints / kQuarters;
// Both worlds are stepped after every point, as a frame does: Box2D's broad phase
// only forgets the proxies it buffered for moves in a step, and without one every
// destroyed fixture searches an ever longer buffer.
constexpr float kStep = 0.02f;

// Every point lies 0.2 or more from the one before, so the line takes them all.
Vec2 StrokePoint(int i) {
    const float t = static_cast<float>(i);
    return {t * 0.2f, 2.0f * std::sin(t * 0.05f)};
}

using Quarters = std::array<double, kQuarters>;  // seconds spent on each quarter's points

struct EngineStroke {
    engine::Engine e;
    engine::Physics2D& physics = e.AddSubsystem<engine::Physics2D>(e);
    Line* line = nullptr;

    EngineStroke() {
        engine::GameObject& object = e.CreateObject("Line");
        object.AddComponent<engine::LineRenderer>();
        object.AddComponent<engine::EdgeCollider2D>().SetPoints({});
        line = &object.AddComponent<Line>();
    }
    void Add(int i) {
        line->SetPosition(StrokePoint(i));
        physics.GetWorld().Step(kStep, 8, 3);
    }
};

// Every point throws the whole line away and builds it again.
struct BareStroke {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<Vec2> points;

    void Add(int i) {
        points.push_back(StrokePoint(i));
        if (b2Body* old = world.GetBodyList()) world.DestroyBody(old);
        benchbox2d::AddLine(world, std::span<const Vec2>(points));
        world.Step(kStep, 8, 3);
    }
};

template <class Stroke>
Quarters Draw(Stroke& stroke) {
    Quarters spent{};
    for (int q = 0; q < kQuarters; ++q) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = q * kQuarter; i < (q + 1) * kQuarter; ++i) stroke.Add(i);
        spent[static_cast<std::size_t>(q)] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return spent;
}

double Sum(const Quarters& q) { return q[0] + q[1] + q[2] + q[3]; }

void BM_StrokeVsBareRebuild(benchmark::State& state) {
    Quarters ours{};
    Quarters bare{};
    for (auto _ : state) {
        state.PauseTiming();
        auto engineStroke = std::make_unique<EngineStroke>();
        auto bareStroke = std::make_unique<BareStroke>();
        state.ResumeTiming();
        const Quarters o = Draw(*engineStroke);
        const Quarters b = Draw(*bareStroke);
        for (std::size_t q = 0; q < kQuarters; ++q) {
            ours[q] += o[q];
            bare[q] += b[q];
        }
        state.SetIterationTime(Sum(o));
        state.PauseTiming();
        engineStroke.reset();
        bareStroke.reset();
        state.ResumeTiming();
    }
    const double perPoint = 1e6 / static_cast<double>(state.iterations()) / kQuarter;  // microseconds
    for (std::size_t q = 0; q < kQuarters; ++q) {
        const std::string quarter = fmt::format("q{}", q + 1);
        state.counters["engine_us_per_point_" + quarter] = ours[q] * perPoint;
        state.counters["box2d_us_per_point_" + quarter] = bare[q] * perPoint;
    }
    state.counters["ratio"] = Sum(ours) / Sum(bare);
}
BENCHMARK(BM_StrokeVsBareRebuild)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
