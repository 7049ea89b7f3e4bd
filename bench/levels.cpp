// Every shipped level as the program plays it headless, replaying its recorded
// solution until the balls settle (`--headless --scene N --input NNN.json
// --until-settled`, frames not drawn), measured in the game itself:
//  - BM_Level/NNN: the frames' wall time split into the time inside Box2D's
//    b2World::Step (Box2D's own timer, read after every step of that very run)
//    and the rest of the frame, outside it: "outside_per_inside" (goal: at most
//    0.5, moonshot 0.2). "run_outside_per_inside" is the same for the whole run
//    in this process (engine made, level loaded, frames, engine gone), and
//    "program_outside_per_inside" for the program itself started as a process,
//    start-up included, against the same steps. "ccd_steps" counts the steps
//    that ran with Box2D's continuous collision on (the engine turns it on only
//    while an awake bullet exists), "steps" all of them;
//  - BM_UntilSettledOverFrames/NNN: the same replay stopped by --until-settled
//    against stopped by --frames at the frame it settled on, side by side in
//    each iteration: "ratio" (goal: under 1.05);
//  - BM_HeaviestLevelFrame: the level with the most fixtures once its strokes
//    are drawn, each frame with its drawing built, as a share of 16.7 ms (goal:
//    at most 15 %);
//  - BM_SceneLoadVsParse: loading that level's scene against parsing its JSON alone.

#include "app/HeadlessRun.h"
#include "app/SoakRun.h"
#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Subsystem.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

extern char** environ;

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

// Added after the physics, so its fixed step runs right after the physics' own:
// it reads Box2D's timing of the step that just ran (b2Profile::step, taken
// inside b2World::Step) and the continuous-collision setting it ran with.
class StepClock final : public engine::Subsystem {
public:
    void OnFixedStep(engine::Engine& engine) override {
        const b2World& world = engine::Physics2D::Of(engine).GetWorld();
        seconds += static_cast<double>(world.GetProfile().step) / 1000.0;
        ++steps;
        if (world.GetContinuousPhysics()) ++continuousSteps;
    }
    double seconds = 0.0;
    int steps = 0;
    int continuousSteps = 0;
};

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

// One replay in the game: the whole run in this process, its frames, and the part
// of them inside b2World::Step.
struct Replay {
    double runSeconds = 0.0;     // engine made, level loaded, frames, engine gone
    double framesSeconds = 0.0;  // the frames (with the settle check), as RunHeadless runs them
    double stepSeconds = 0.0;    // inside b2World::Step
    std::int64_t frames = 0;
    int steps = 0;
    int continuousSteps = 0;
    int fixtures = 0;  // once the strokes are drawn
};

Replay PlayLevel(int level, const app::HeadlessStop& stop, bool drawing = false) {
    Replay r;
    const auto start = Clock::now();
    auto e = LevelEngine(level, drawing);
    auto& clock = e->AddSubsystem<StepClock>();
    const auto framesStart = Clock::now();
    const app::RunSummary run = app::RunHeadless(*e, stop, [&](std::int64_t) {
        if (r.fixtures == 0 && !VornGames::TimelinePlaying(*e)) r.fixtures = FixtureCount(*e);
    });
    r.framesSeconds = Seconds(Clock::now() - framesStart);
    r.frames = run.frames;
    r.stepSeconds = clock.seconds;
    r.steps = clock.steps;
    r.continuousSteps = clock.continuousSteps;
    e.reset();
    r.runSeconds = Seconds(Clock::now() - start);
    return r;
}

const app::HeadlessStop kUntilSettled{std::nullopt, true};

// The program itself, as a player's shell starts it: wall seconds from spawn to exit.
double ProgramSeconds(int level) {
    const std::string scene = std::to_string(level);
    const std::string input = app::SolutionFile(kAssets, level).string();
    std::vector<std::string> args{BRIMFUL_BINARY, "--headless", "--scene", scene, "--input", input, "--until-settled"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed != 0) return -1.0;
    int status = 0;
    waitpid(pid, &status, 0);
    const double seconds = Seconds(Clock::now() - start);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1.0;
}

void BM_Level(benchmark::State& state, int level) {
    Replay sum;
    for (auto _ : state) {
        const Replay r = PlayLevel(level, kUntilSettled);
        state.SetIterationTime(r.framesSeconds);
        sum.runSeconds += r.runSeconds;
        sum.framesSeconds += r.framesSeconds;
        sum.stepSeconds += r.stepSeconds;
        sum.frames += r.frames;
        sum.steps += r.steps;
        sum.continuousSteps += r.continuousSteps;
    }
    const auto n = static_cast<double>(state.iterations());
    // The program's median of a few starts, against this run's time in the step.
    std::vector<double> program;
    for (int i = 0; i < 3; ++i) program.push_back(ProgramSeconds(level));
    std::sort(program.begin(), program.end());
    const double stepPerRun = sum.stepSeconds / n;
    state.counters["frames"] = static_cast<double>(sum.frames) / n;
    state.counters["steps"] = static_cast<double>(sum.steps) / n;
    state.counters["ccd_steps"] = static_cast<double>(sum.continuousSteps) / n;
    state.counters["step_ms"] = 1000.0 * stepPerRun;
    state.counters["outside_ms"] = 1000.0 * (sum.framesSeconds - sum.stepSeconds) / n;
    state.counters["sim_s_per_wall_s"] = static_cast<double>(sum.frames) / 60.0 / sum.framesSeconds;
    if (sum.stepSeconds <= 0.0) return;
    state.counters["outside_per_inside"] = (sum.framesSeconds - sum.stepSeconds) / sum.stepSeconds;
    state.counters["run_outside_per_inside"] = (sum.runSeconds - sum.stepSeconds) / sum.stepSeconds;
    if (program.front() > 0.0) {
        const double median = program[program.size() / 2];
        state.counters["program_ms"] = 1000.0 * median;
        state.counters["program_outside_per_inside"] = (median - stepPerRun) / stepPerRun;
    }
}

// The same replay stopped two ways, side by side: what the settle check costs.
void BM_UntilSettledOverFrames(benchmark::State& state, int level) {
    const std::int64_t settledAt = PlayLevel(level, kUntilSettled).frames;
    const app::HeadlessStop byFrames{settledAt, false};
    double settled = 0.0, counted = 0.0;
    for (auto _ : state) {
        const Replay a = PlayLevel(level, kUntilSettled);
        const Replay b = PlayLevel(level, byFrames);
        if (a.frames != b.frames) state.SkipWithError("the two stops ended on different frames");
        settled += a.framesSeconds;
        counted += b.framesSeconds;
        state.SetIterationTime(a.framesSeconds);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["until_settled_ms"] = 1000.0 * settled / n;
    state.counters["frames_ms"] = 1000.0 * counted / n;
    state.counters["ratio"] = settled / counted;
}

// The level with the most fixtures once its strokes are drawn.
int HeaviestLevel(const std::vector<int>& levels) {
    int heaviest = levels.front(), most = -1;
    for (const int level : levels) {
        const Replay r = PlayLevel(level, kUntilSettled);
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
        (void)app::RunHeadless(*e, kUntilSettled, [&](std::int64_t) {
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
    for (const int level : levels) {
        benchmark::RegisterBenchmark(fmt::format("BM_UntilSettledOverFrames/{:03}", level).c_str(),
                                     BM_UntilSettledOverFrames, level)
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
