// The demos that load the program most, headless with every frame's drawing
// built, as a window's frame would be; reported are the median, 99th
// percentile and worst frame against the 16.7 ms of a frame at 60 per second.
//  - BM_StressFrame (`--demo stress`): 1000 water balls poured through a funnel
//    into a bin; ten seconds of frames cover the pour and the landing.
//  - BM_LandingFrame (`--demo landing`): 1000 water balls dropped from rest in
//    rows, all in one frame, onto a funnel of drawn lines over a cup of drawn
//    lines (goal, on two cores: 99th percentile under 16.7 ms, worst under
//    25 ms, no ball through a line). Six seconds: the fall, the landing and
//    the heap settling.

#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;

std::unique_ptr<engine::Engine> DemoEngine(const char* demo) {
    engine::log::SetStderrLevel(engine::LogLevel::Warning);
    engine::EngineConfig config;
    config.assetsFolder = BRIMFUL_ASSETS_DIR;
    auto e = VornGames::CreateEngine(config);
    e->GetSubsystem<engine::Renderer>()->SetFramesWanted(true);
    app::Options options;
    options.demo = demo;
    std::ostringstream err;
    if (app::LoadStartScene(*e, options, err) != 0) {
        std::fprintf(stderr, "the %s demo does not load: %s", demo, err.str().c_str());
        std::abort();
    }
    return e;
}

// The frame loop's own processor time, in milliseconds: on a shared machine a
// frame's wall time also holds the time other programs ran on its core.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return 1000.0 * static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1.0e6;
}

void ReportFrames(benchmark::State& state, std::vector<double>& frameMs, const char* prefix = "frame") {
    const std::string p = prefix;
    std::sort(frameMs.begin(), frameMs.end());
    state.counters[p + "_median_ms"] = frameMs[frameMs.size() / 2];
    state.counters[p + "_p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters[p + "_worst_ms"] = frameMs.back();
    state.counters[p + "s_over_16_7ms"] =
        static_cast<double>(std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > 1000.0 / 60.0; }));
}

void BM_StressFrame(benchmark::State& state) {
    std::vector<double> frameMs;
    frameMs.reserve(kFrames * 2);
    for (auto _ : state) {
        state.PauseTiming();
        auto e = DemoEngine("stress");
        state.ResumeTiming();
        double whole = 0.0;
        for (int f = 0; f < kFrames; ++f) {
            const auto start = Clock::now();
            e->RunFrame();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            frameMs.push_back(ms);
            whole += ms / 1000.0;
        }
        state.SetIterationTime(whole);
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    ReportFrames(state, frameMs);
}
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// Balls whose centre is under the cup's floor or beside its walls below the
// funnel though they came from above: through a line.
int BallsThroughTheLines(engine::Engine& e) {
    int through = 0;
    for (b2Body* b = engine::Physics2D::Of(e).GetWorld().GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody) continue;
        const b2Vec2 p = b->GetPosition();
        const bool belowFloor = p.y < -9.0f && std::fabs(p.x) < 4.5f;
        const bool throughFunnel = p.y < -1.0f && p.y > -3.0f && std::fabs(p.x) > 1.0f && std::fabs(p.x) < 4.5f;
        through += belowFloor || throughFunnel ? 1 : 0;
    }
    return through;
}

void BM_LandingFrame(benchmark::State& state) {
    constexpr int kLandingFrames = 360;  // six seconds
    std::vector<double> frameMs, cpuMs;
    frameMs.reserve(kLandingFrames * 3);
    cpuMs.reserve(kLandingFrames * 3);
    int through = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = DemoEngine("landing");
        state.ResumeTiming();
        double whole = 0.0;
        for (int f = 0; f < kLandingFrames; ++f) {
            const double cpuStart = ThreadCpuMs();
            const auto start = Clock::now();
            e->RunFrame();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            cpuMs.push_back(ThreadCpuMs() - cpuStart);
            frameMs.push_back(ms);
            whole += ms / 1000.0;
        }
        state.SetIterationTime(whole);
        state.PauseTiming();
        through = std::max(through, BallsThroughTheLines(*e));
        e.reset();
        state.ResumeTiming();
    }
    ReportFrames(state, frameMs);
    ReportFrames(state, cpuMs, "cpu_frame");
    state.counters["balls_through"] = through;
    state.counters["goal_p99_ms"] = 1000.0 / 60.0;
    state.counters["goal_worst_ms"] = 25.0;
}
BENCHMARK(BM_LandingFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
