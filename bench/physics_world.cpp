// A heavy world, 60 to 2000 balls raining onto 50 zig-zag edges, stepped
// through the engine's physics (step, write-back to transforms, per-pair
// contacts with stay, hook dispatch, the sweep guard) against the same world
// stepped by bare Box2D calls with the continuous-collision setting the engine
// ran with (goal: at most 1.25x at every size), each run from slightly other
// starting places, the same on both sides. And a world at rest: 300 balls
// asleep in a tray of drawn lines, where the engine should cost what Box2D
// costs (goal: at most 1.2x).

#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include "BareBox2D.h"
#include "RatioBench.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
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

// Where ball i of one run starts: the rows of `at`, each ball nudged sideways
// by a few thousandths of a unit that change with the run (none in run 0).
// A falling heap is chaotic: a nudge decides when a few of sixty balls fall
// asleep, and so a fifth of what the step costs. Both sides of a run start
// from the same places, and many runs averaged measure the engine rather than
// one throw of that die.
struct Layout {
    Vec2 (*at)(int) = nullptr;
    unsigned run = 0;
    Vec2 operator()(int i) const {
        if (run == 0) return at(i);
        const unsigned h = (static_cast<unsigned>(i) * 2654435761u) ^ (run * 2246822519u);
        const float nudge = (static_cast<float>((h >> 8) % 1001u) / 1000.0f - 0.5f) * 0.01f;
        return at(i) + Vec2{nudge, 0.0f};
    }
};

// A tray of drawn lines, 9 wide and 8 deep, and its balls in rows above its floor.
std::vector<std::vector<Vec2>> TrayLines() {
    auto stroke = [](Vec2 a, Vec2 b) {
        std::vector<Vec2> points;
        const int n = static_cast<int>(Vec2::Distance(a, b) / 0.15f);
        for (int k = 0; k <= n; ++k) points.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
        return points;
    };
    return {stroke({-4.5f, 8.0f}, {-4.5f, 0.0f}), stroke({-4.5f, 0.0f}, {4.5f, 0.0f}), stroke({4.5f, 0.0f}, {4.5f, 8.0f})};
}
Vec2 TrayBallAt(int i) { return {-4.0f + static_cast<float>(i % 20) * 0.42f, 0.4f + static_cast<float>(i / 20) * 0.45f}; }

struct EngineWorld {
    engine::Engine e;
    engine::Physics2D& physics = e.AddSubsystem<engine::Physics2D>(e);

    // Built as a scene builds its objects: every field set before the object
    // enters the world, so no shape is made twice (a shape made with the
    // default size and then resized leaves Box2D's broad phase in another
    // order than the bare world's, and the two worlds part after a few steps).
    EngineWorld(int balls, const std::vector<std::vector<Vec2>>& lines, Layout ballAt) {
        for (const auto& line : lines) {
            engine::GameObject& edge = e.CreateObject("Edge");
            edge.SetActive(false);
            edge.AddComponent<engine::EdgeCollider2D>().SetPoints(line);
            edge.SetActive(true);
        }
        for (int i = 0; i < balls; ++i) {
            engine::GameObject& ball = e.CreateObject("Ball");
            ball.SetActive(false);
            ball.GetTransform().SetPosition(ballAt(i));
            ball.AddComponent<engine::Rigidbody2D>();
            ball.AddComponent<engine::CircleCollider2D>().SetRadius(kRadius);
            ball.SetActive(true);
        }
    }
    [[nodiscard]] int Awake() {
        int awake = 0;
        for (b2Body* b = physics.GetWorld().GetBodyList(); b; b = b->GetNext()) awake += b->GetType() == b2_dynamicBody && b->IsAwake();
        return awake;
    }
};

struct BareWorld {
    b2World world{b2Vec2(0.0f, -9.81f)};

    BareWorld(int balls, const std::vector<std::vector<Vec2>>& lines, Layout ballAt) {
        for (const auto& points : lines) benchbox2d::AddLine(world, std::span<const Vec2>(points));
        for (int i = 0; i < balls; ++i) benchbox2d::AddBall(world, ballAt(i).x, ballAt(i).y, kRadius);
    }
    [[nodiscard]] int Awake() {
        int awake = 0;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) awake += b->GetType() == b2_dynamicBody && b->IsAwake();
        return awake;
    }
};

std::vector<std::vector<Vec2>> ZigZags() {
    std::vector<std::vector<Vec2>> lines;
    for (int k = 0; k < kEdges; ++k) lines.push_back(EdgePoints(k));
    return lines;
}

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// `steps` steps of each, ten of the engine's then the same ten of bare Box2D's
// in turn, so a busy moment of a shared machine falls on both sides alike;
// their times added to `ours` and `bare`.
void TimeBoth(EngineWorld& ours, BareWorld& theirs, benchbox2d::ContinuousAsEngine& continuous, int steps, double& oursSeconds,
              double& bareSeconds) {
    constexpr int kTurn = 10;
    for (int done = 0; done < steps; done += kTurn) {
        const int n = std::min(kTurn, steps - done);
        continuous.Begin(ours.physics);
        auto start = Clock::now();
        for (int s = 0; s < n; ++s) {
            ours.physics.Step();
            continuous.NoteEngine(ours.physics);
        }
        oursSeconds += Seconds(start);
        start = Clock::now();
        for (int s = 0; s < n; ++s) continuous.Step(theirs.world);
        bareSeconds += Seconds(start);
    }
}

void BM_EngineVsBareBox2D(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    const auto lines = ZigZags();
    benchbox2d::ContinuousAsEngine continuous;
    double ours = 0.0;
    double bare = 0.0;
    unsigned run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Layout layout{BallAt, run++};
        auto engineWorld = std::make_unique<EngineWorld>(balls, lines, layout);
        auto bareWorld = std::make_unique<BareWorld>(balls, lines, layout);
        state.ResumeTiming();
        const double before = ours;
        TimeBoth(*engineWorld, *bareWorld, continuous, kSteps, ours, bare);
        state.SetIterationTime(ours - before);
        state.PauseTiming();
        engineWorld.reset();
        bareWorld.reset();
        state.ResumeTiming();
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["engine_ms_per_step"] = 1000.0 * ours / n / kSteps;
    state.counters["box2d_ms_per_step"] = 1000.0 * bare / n / kSteps;
    state.counters["ratio"] = ours / bare;
    state.counters["goal"] = 1.25;
    continuous.Report(state);
}
BENCHMARK(BM_EngineVsBareBox2D)->Arg(60)->Arg(300)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(bench::MinTime(2.0));

// 300 balls asleep in a tray: both worlds settle once (untimed), then every
// iteration times the same steps of each at rest.
void BM_RestingWorldVsBareBox2D(benchmark::State& state) {
    constexpr int kBalls = 300;
    constexpr int kSettleSteps = 3000;
    const auto lines = TrayLines();
    EngineWorld ours(kBalls, lines, Layout{TrayBallAt});
    BareWorld theirs(kBalls, lines, Layout{TrayBallAt});
    benchbox2d::ContinuousAsEngine continuous;
    double unused = 0.0;
    for (int s = 0; s < kSettleSteps && (ours.Awake() > 0 || theirs.Awake() > 0); s += 50)
        TimeBoth(ours, theirs, continuous, 50, unused, unused);
    if (ours.Awake() > 0 || theirs.Awake() > 0) {
        state.SkipWithError("the tray did not come to rest");
        return;
    }
    continuous = {};
    double oursSeconds = 0.0;
    double bareSeconds = 0.0;
    for (auto _ : state) {
        const double before = oursSeconds;
        TimeBoth(ours, theirs, continuous, kSteps, oursSeconds, bareSeconds);
        state.SetIterationTime(oursSeconds - before);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["engine_ms_per_step"] = 1000.0 * oursSeconds / n / kSteps;
    state.counters["box2d_ms_per_step"] = 1000.0 * bareSeconds / n / kSteps;
    state.counters["ratio"] = oursSeconds / bareSeconds;
    state.counters["goal"] = 1.2;
    state.counters["touching_pairs"] = static_cast<double>(ours.physics.Contacts().TouchingPairCount());
    continuous.Report(state);
}
BENCHMARK(BM_RestingWorldVsBareBox2D)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(bench::MinTime(2.0));

// The same world run as the game runs it: whole headless frames.
void BM_EngineFrames(benchmark::State& state) {
    const auto lines = ZigZags();
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<EngineWorld>(300, lines, Layout{BallAt});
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
