// The stress demo (`--demo stress`): 1000 water balls poured through a funnel
// into a bin, headless with every frame's drawing built, as a window's frame
// would be. Ten seconds of frames cover the pour and the landing; reported are
// the median, 99th percentile and worst frame against the 16.7 ms of a frame
// at 60 per second.

#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;

std::unique_ptr<engine::Engine> StressEngine() {
    engine::log::SetStderrLevel(engine::LogLevel::Warning);
    engine::EngineConfig config;
    config.assetsFolder = BRIMFUL_ASSETS_DIR;
    auto e = VornGames::CreateEngine(config);
    e->GetSubsystem<engine::Renderer>()->SetFramesWanted(true);
    app::Options options;
    options.demo = "stress";
    std::ostringstream err;
    if (app::LoadStartScene(*e, options, err) != 0) {
        std::fprintf(stderr, "the stress demo does not load: %s", err.str().c_str());
        std::abort();
    }
    return e;
}

void BM_StressFrame(benchmark::State& state) {
    std::vector<double> frameMs;
    frameMs.reserve(kFrames * 2);
    for (auto _ : state) {
        state.PauseTiming();
        auto e = StressEngine();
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
    std::sort(frameMs.begin(), frameMs.end());
    state.counters["frame_median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["frame_p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["frame_worst_ms"] = frameMs.back();
    state.counters["frames_over_16_7ms"] =
        static_cast<double>(std::count_if(frameMs.begin(), frameMs.end(), [](double ms) { return ms > 1000.0 / 60.0; }));
}
BENCHMARK(BM_StressFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
