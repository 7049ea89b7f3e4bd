// Every shipped level as the program plays it headless, replaying its recorded
// solution until the balls settle (`--headless --scene N --input NNN.json
// --until-settled`, frames not drawn):
//  - BM_Level/NNN: simulated seconds per wall second over the whole replay, and
//    "ratio", the frames after the last stroke against bare Box2D stepping a
//    copy of the world taken at that moment (the same bodies, the same edge
//    pairs, the same layer filter) for the same steps (goal: at most 1.5);
//  - BM_HeaviestLevelFrame: the level with the most fixtures once its strokes
//    are drawn, each frame with its drawing built, as a share of 16.7 ms (goal:
//    at most 15 %);
//  - BM_SceneLoadVsParse: loading that level's scene against parsing its JSON alone.

#include "app/HeadlessRun.h"
#include "app/SoakRun.h"
#include "app/StartScene.h"
#include "bench/BareWorldCopy.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

engine::EngineConfig Config() {
    engine::EngineConfig config;
    config.assetsFolder = kAssets;  // no data folder: preferences stay in memory
    return config;
}

// A level opened as `--scene N` does, its solution ready to play from the next frame.
std::unique_ptr<engine::Engine> LevelEngine(int level, bool drawing) {
    auto e = VornGames::CreateEngine(Config());
    e->GetSubsystem<engine::Renderer>()->SetFramesWanted(drawing);
    app::Options options;
    options.scene = level;
    std::ostringstream err;
    if (app::LoadStartScene(*e, options, err) != 0) {
        std::fprintf(stderr, "level %d does not load: %s", level, err.str().c_str());
        std::abort();
    }
    VornGames::UseTimeline(*e, engine::TouchTimeline::Load(app::SolutionFile(kAssets, level)));
    return e;
}

std::vector<int> SolvedLevels() {
    const auto e = VornGames::CreateEngine(Config());
    std::vector<int> levels;
    for (int index = 2; index < e->SceneCount(); ++index)
        if (std::filesystem::exists(app::SolutionFile(kAssets, index))) levels.push_back(index);
    return levels;
}

int FixtureCount(engine::Engine& e) {
    int count = 0;
    for (b2Body* b = engine::Physics2D::Of(e).GetWorld().GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) ++count;
    return count;
}

// One replay: the whole run's wall time (the copy's own time left out), the part
// after the last stroke, and the bare copy's steps over the same steps.
struct Replay {
    double wholeSeconds = 0.0;
    double afterStrokesSeconds = 0.0;
    double bareSeconds = 0.0;
    std::int64_t frames = 0;
    int stepsAfterStrokes = 0;
    int fixtures = 0;  // once the strokes are drawn
};

Replay PlayLevel(engine::Engine& e) {
    Replay r;
    std::unique_ptr<benchbox2d::BareWorldCopy> copy;
    Clock::time_point afterStrokes;
    double copySeconds = 0.0;
    const auto start = Clock::now();
    const app::RunSummary run = app::RunHeadless(e, app::HeadlessStop{std::nullopt, true}, [&](std::int64_t) {
        if (copy) {
            r.stepsAfterStrokes += e.StepsInLastFrame();
            return;
        }
        if (VornGames::TimelinePlaying(e)) return;
        const auto copyStart = Clock::now();
        copy = std::make_unique<benchbox2d::BareWorldCopy>(engine::Physics2D::Of(e), e.GetRegistry().Epoch());
        r.fixtures = FixtureCount(e);
        afterStrokes = Clock::now();
        copySeconds = Seconds(afterStrokes - copyStart);
    });
    const auto end = Clock::now();
    r.frames = run.frames;
    r.wholeSeconds = Seconds(end - start) - copySeconds;
    if (!copy) return r;  // the run ended before its strokes did (time limit)
    r.afterStrokesSeconds = Seconds(end - afterStrokes);
    const auto bareStart = Clock::now();
    copy->Step(r.stepsAfterStrokes);
    r.bareSeconds = Seconds(Clock::now() - bareStart);
    return r;
}

void BM_Level(benchmark::State& state, int level) {
    Replay sum;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = LevelEngine(level, false);
        state.ResumeTiming();
        const Replay r = PlayLevel(*e);
        state.SetIterationTime(r.wholeSeconds);
        sum.wholeSeconds += r.wholeSeconds;
        sum.afterStrokesSeconds += r.afterStrokesSeconds;
        sum.bareSeconds += r.bareSeconds;
        sum.frames += r.frames;
        sum.stepsAfterStrokes += r.stepsAfterStrokes;
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    const double simulated = static_cast<double>(sum.frames) / 60.0;
    state.counters["sim_s_per_wall_s"] = simulated / sum.wholeSeconds;
    state.counters["frames"] = static_cast<double>(sum.frames) / static_cast<double>(state.iterations());
    if (sum.stepsAfterStrokes > 0) {
        state.counters["game_ms_per_step"] = 1000.0 * sum.afterStrokesSeconds / sum.stepsAfterStrokes;
        state.counters["box2d_ms_per_step"] = 1000.0 * sum.bareSeconds / sum.stepsAfterStrokes;
        state.counters["ratio"] = sum.afterStrokesSeconds / sum.bareSeconds;
    }
}

// The level with the most fixtures once its strokes are drawn.
int HeaviestLevel(const std::vector<int>& levels) {
    int heaviest = levels.front(), most = -1;
    for (const int level : levels) {
        auto e = LevelEngine(level, false);
        const Replay r = PlayLevel(*e);
        if (r.fixtures > most) {
            most = r.fixtures;
            heaviest = level;
        }
    }
    return heaviest;
}

// Every frame of the replay with its drawing built, as a window's frame would be.
void BM_HeaviestLevelFrame(benchmark::State& state, int level) {
    std::vector<double> frameMs;
    for (auto _ : state) {
        state.PauseTiming();
        auto e = LevelEngine(level, true);
        state.ResumeTiming();
        double whole = 0.0;
        auto last = Clock::now();
        (void)app::RunHeadless(*e, app::HeadlessStop{std::nullopt, true}, [&](std::int64_t) {
            const auto now = Clock::now();
            frameMs.push_back(1000.0 * Seconds(now - last));
            whole += Seconds(now - last);
            last = now;
        });
        state.SetIterationTime(whole);
        state.PauseTiming();
        e.reset();
        state.ResumeTiming();
    }
    std::sort(frameMs.begin(), frameMs.end());
    double total = 0.0;
    for (const double ms : frameMs) total += ms;
    const double mean = total / static_cast<double>(frameMs.size());
    state.counters["level"] = level;
    state.counters["frame_ms"] = mean;
    state.counters["frame_p99_ms"] = frameMs[frameMs.size() * 99 / 100];
    state.counters["frame_worst_ms"] = frameMs.back();
    state.counters["percent_of_16_7ms"] = 100.0 * mean / kFrameBudgetMs;
}

// Loading the level's scene (its templates already read by an earlier load, the
// scene before it a small one) against nlohmann parsing the same file's text.
void BM_SceneLoadVsParse(benchmark::State& state, int level) {
    auto e = VornGames::CreateEngine(Config());
    e->GetSubsystem<engine::Renderer>()->SetFramesWanted(false);
    (void)e->LoadSceneNow(level);
    const std::filesystem::path file = kAssets / fmt::format("scenes/level_{:03}.json", level);
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    double loadSeconds = 0.0, parseSeconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        (void)e->LoadSceneNow(0);
        state.ResumeTiming();
        const auto loadStart = Clock::now();
        if (!e->LoadSceneNow(level)) state.SkipWithError("the level does not load");
        const auto parseStart = Clock::now();
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
        const auto end = Clock::now();
        loadSeconds += Seconds(parseStart - loadStart);
        parseSeconds += Seconds(end - parseStart);
        state.SetIterationTime(Seconds(parseStart - loadStart));
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["level"] = level;
    state.counters["load_ms"] = 1000.0 * loadSeconds / n;
    state.counters["parse_ms"] = 1000.0 * parseSeconds / n;
    state.counters["ratio"] = loadSeconds / parseSeconds;
}

}  // namespace

int main(int argc, char** argv) {
    engine::log::SetStderrLevel(engine::LogLevel::Warning);  // the levels' information lines
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::vector<int> levels = SolvedLevels();
    if (levels.empty()) {
        std::fprintf(stderr, "no level has a solution in %s\n", (kAssets / "solutions").c_str());
        return 1;
    }
    for (const int level : levels) {
        benchmark::RegisterBenchmark(fmt::format("BM_Level/{:03}", level).c_str(), BM_Level, level)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(5);
    }
    const int heaviest = HeaviestLevel(levels);
    benchmark::RegisterBenchmark("BM_HeaviestLevelFrame", BM_HeaviestLevelFrame, heaviest)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(2);
    benchmark::RegisterBenchmark("BM_SceneLoadVsParse", BM_SceneLoadVsParse, heaviest)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->MinTime(1.0);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
