// The solver's speed:
//  - BM_SolverCore/N: one search on one engine on level N (five levels: a ramp,
//    two cups, gravity, a seesaw, lava and a portal): candidates per second and
//    simulated seconds per wall second on one core (goal: at least 300 on the
//    median level);
//  - BM_SolverJobs: the same search with 1 job and with 15 jobs on 15 threads,
//    an engine each, side by side: candidates per second of each and the
//    speed-up (goal: at least 10 on 15 cores).
// The searches use a fixed candidate budget and seed, so every run does the same work.

#include "app/solve/Solve.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

namespace {

using namespace app::solve;

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

void BM_SolverCore(benchmark::State& state) {
    engine::log::SetStderrLevel(engine::LogLevel::Warning);
    const LevelSource level = LevelSource::FromBuild(static_cast<int>(state.range(0)), kAssets);
    constexpr std::int64_t kCandidates = 60;
    std::int64_t frames = 0;
    std::int64_t candidates = 0;
    double seconds = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        CandidateRunner runner(level, kAssets);  // the engine is made once per solve, not per candidate
        SearchBudget budget;
        budget.candidates = kCandidates;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const SearchResult result = Search(runner, JobSeed(1, 0)).Run(budget);
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        frames += result.frames;
        candidates += result.candidates;
    }
    state.counters["candidates_per_second"] = static_cast<double>(candidates) / seconds;
    state.counters["simulated_seconds_per_second"] = static_cast<double>(frames) / 60.0 / seconds;
    state.counters["frames_per_candidate"] = static_cast<double>(frames) / static_cast<double>(candidates);
}
BENCHMARK(BM_SolverCore)->Arg(3)->Arg(9)->Arg(12)->Arg(15)->Arg(21)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

double CandidatesPerSecond(const LevelSource& level, int jobs, std::int64_t perJob) {
    SolveConfig config;
    config.assetsFolder = kAssets;
    config.jobs = jobs;
    config.candidates = perJob * jobs;
    config.mode = JobMode::Threads;
    const SolveReport report = Solve(level, config);
    return static_cast<double>(report.candidates) / report.wallSeconds;
}

void BM_SolverJobs(benchmark::State& state) {
    engine::log::SetStderrLevel(engine::LogLevel::Warning);
    const LevelSource level = LevelSource::FromBuild(9, kAssets);
    constexpr int kJobs = 15;
    constexpr std::int64_t kPerJob = 40;
    double one = 0.0;
    double many = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        one += CandidatesPerSecond(level, 1, kPerJob);
        many += CandidatesPerSecond(level, kJobs, kPerJob);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["one_job_candidates_per_second"] = one / n;
    state.counters["fifteen_jobs_candidates_per_second"] = many / n;
    state.counters["speedup"] = many / one;
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}
BENCHMARK(BM_SolverJobs)->UseManualTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
