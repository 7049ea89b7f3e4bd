// A thousand balls dropped together into a funnel over a drawn cup: the step
// in which they land is the heaviest of a level. Each world is stepped 300
// times (six seconds) and every step timed: the engine (whose sweep guard
// keeps fast balls from passing through or sinking into lines, with Box2D's
// continuous collision off but for bullets), bare Box2D with the setting the
// engine ran with (the baseline, "box2d"), and, for reference, bare Box2D with
// its own continuous collision on ("box2d_toi", what the engine did before).
// Reported: median, 99th percentile and worst step in milliseconds, and the
// balls that ended below a line. Run it on two cores with `taskset -c 0,1` to
// see what a phone sees.

#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"

#include "BareBox2D.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using engine::Vec2;

constexpr int kColumns = 25;
constexpr int kSteps = 300;  // six seconds: the fall, the landing, the heap settling
constexpr float kRadius = 0.2f;

Vec2 BallAt(int i) { return {-5.0f + 0.42f * static_cast<float>(i % kColumns), 12.0f + 0.42f * static_cast<float>(i / kColumns)}; }

// The funnel's two sides and the cup under it, as drawn lines of 0.15-unit points.
std::vector<std::vector<Vec2>> Lines() {
    auto stroke = [](Vec2 a, Vec2 b) {
        std::vector<Vec2> points;
        const int n = static_cast<int>(Vec2::Distance(a, b) / 0.15f);
        for (int k = 0; k <= n; ++k) points.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
        return points;
    };
    return {stroke({-6.0f, 3.0f}, {-1.0f, -1.0f}), stroke({6.0f, 3.0f}, {1.0f, -1.0f}),
            stroke({-4.5f, -3.0f}, {-4.5f, -9.0f}), stroke({-4.5f, -9.0f}, {4.5f, -9.0f}), stroke({4.5f, -9.0f}, {4.5f, -3.0f})};
}

struct Times {
    std::vector<double> ms;
    void Report(benchmark::State& state, const char* name) {
        std::sort(ms.begin(), ms.end());
        state.counters[std::string(name) + "_median_ms"] = ms[ms.size() / 2];
        state.counters[std::string(name) + "_p99_ms"] = ms[ms.size() * 99 / 100];
        state.counters[std::string(name) + "_worst_ms"] = ms.back();
    }
};

template <class Step>
Times TimeSteps(Step&& step) {
    Times t;
    for (int s = 0; s < kSteps; ++s) {
        const auto start = std::chrono::steady_clock::now();
        step();
        t.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return t;
}

struct EngineWorld {
    engine::Engine e;
    engine::Physics2D& physics = e.AddSubsystem<engine::Physics2D>(e);

    explicit EngineWorld(int balls) {
        for (const auto& line : Lines()) e.CreateObject("Line").AddComponent<engine::EdgeCollider2D>().SetPoints(line);
        for (int i = 0; i < balls; ++i) {
            engine::GameObject& ball = e.CreateObject("Ball");
            ball.GetTransform().SetPosition(BallAt(i));
            ball.AddComponent<engine::Rigidbody2D>();
            ball.AddComponent<engine::CircleCollider2D>().SetRadius(kRadius);
        }
    }
};

struct BareWorld {
    b2World world{b2Vec2(0.0f, -9.81f)};

    explicit BareWorld(int balls) {
        for (const auto& points : Lines()) benchbox2d::AddLine(world, std::span<const Vec2>(points));
        for (int i = 0; i < balls; ++i) benchbox2d::AddBall(world, BallAt(i).x, BallAt(i).y, kRadius);
    }
};

// Balls whose centre is under the funnel's sides or the cup's floor though it
// came from above: through a line.
template <class Positions>
int BallsThrough(Positions&& each) {
    int through = 0;
    each([&through](b2Vec2 p) {
        const bool belowFloor = p.y < -9.0f && std::fabs(p.x) < 4.5f;
        const bool outsideCup = p.y < -3.0f && p.y > -9.0f && std::fabs(p.x) > 4.5f && std::fabs(p.x) < 6.0f;
        through += belowFloor || outsideCup ? 1 : 0;
    });
    return through;
}

void BM_ThousandBallsLanding(benchmark::State& state) {
    const int balls = static_cast<int>(state.range(0));
    benchbox2d::ContinuousAsEngine continuous;
    for (auto _ : state) {
        auto ours = std::make_unique<EngineWorld>(balls);
        continuous.Begin(ours->physics);
        long caught = 0;  // balls the guard put back or pushed out
        Times engineTimes = TimeSteps([&] {
            ours->physics.Step();
            continuous.NoteEngine(ours->physics);
            caught += ours->physics.Guard().CaughtInLastStep();
        });
        state.counters["guard_caught"] = static_cast<double>(caught);
        state.counters["engine_balls_through"] = BallsThrough([&](auto&& f) {
            for (b2Body* b = ours->physics.GetWorld().GetBodyList(); b; b = b->GetNext())
                if (b->GetType() == b2_dynamicBody) f(b->GetPosition());
        });
        auto baseline = std::make_unique<BareWorld>(balls);
        Times bareTimes = TimeSteps([&] { continuous.Step(baseline->world); });
        auto withToi = std::make_unique<BareWorld>(balls);
        withToi->world.SetContinuousPhysics(true);
        Times toiTimes = TimeSteps([&] { withToi->world.Step(0.02f, 8, 3); });
        engineTimes.Report(state, "engine");
        bareTimes.Report(state, "box2d");
        toiTimes.Report(state, "box2d_toi");
    }
    continuous.Report(state);
}
BENCHMARK(BM_ThousandBallsLanding)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
