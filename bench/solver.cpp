// The solver's speed:
//  - BM_SolverCore/N: one search on one engine on level N (five levels: a ramp,
//    two cups, gravity, a seesaw, lava and a portal): candidates per second and
//    simulated seconds per wall second on one core (goal: at least 300 on the
//    median level), and the same per second of the thread's processor time
//    ("cpu_"), which a busy machine does not blur;
//  - BM_SolverJobs: 15 searches, an engine each, one after another on one thread
//    and at once on 15 threads, with a time budget as the command has by
//    default: candidates per second of each, the speed-up (goal: at least 10 on
//    15 cores) and how much of one core's throughput per processor second is
//    kept when all run at once;
//  - BM_SolverJobsFixedBudget: the same with a candidate budget, so both sides
//    do exactly the same work, and the slowest job is waited for ("balance":
//    the mean job's processor time over the slowest's, the most that budget
//    can gain from 15 cores).
// On a busy machine the wall-clock speed-up says how many cores the others left
// free; "cpu_efficiency" (candidates per processor second at once over in turn)
// says what the engines cost each other, whatever else runs.
// BM_SolverCore uses a fixed candidate budget and seed, so every run does the same work.

#include "app/solve/Solve.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace {

using namespace app::solve;

// This thread's processor time: on a shared machine it says what one core does,
// however many other programs the wall clock also waited for.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

void BM_SolverCore(benchmark::State& state) {
    engine::log::SetStderrLevel(engine::LogLevel::Warning);
    const LevelSource level = LevelSource::FromBuild(static_cast<int>(state.range(0)), kAssets);
    constexpr std::int64_t kCandidates = 60;
    std::int64_t frames = 0;
    std::int64_t candidates = 0;
    double seconds = 0.0;
    double cpu = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        CandidateRunner runner(level, kAssets);  // the engine is made once per solve, not per candidate
        SearchBudget budget;
        budget.candidates = kCandidates;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuSeconds();
        const SearchResult result = Search(runner, JobSeed(1, 0)).Run(budget);
        cpu += ThreadCpuSeconds() - cpuStart;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(elapsed);
        seconds += elapsed;
        frames += result.frames;
        candidates += result.candidates;
    }
    state.counters["candidates_per_second"] = static_cast<double>(candidates) / seconds;
    state.counters["simulated_seconds_per_second"] = static_cast<double>(frames) / 60.0 / seconds;
    state.counters["cpu_candidates_per_second"] = static_cast<double>(candidates) / cpu;
    state.counters["cpu_simulated_seconds_per_second"] = static_cast<double>(frames) / 60.0 / cpu;
    state.counters["frames_per_candidate"] = static_cast<double>(frames) / static_cast<double>(candidates);
}
BENCHMARK(BM_SolverCore)->Arg(3)->Arg(9)->Arg(12)->Arg(15)->Arg(21)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// What a solve did and what it cost: wall seconds and the whole process's processor seconds.
struct Throughput {
    double candidates = 0.0;
    double wall = 0.0;
    double cpu = 0.0;
    Throughput& operator+=(const Throughput& o) {
        candidates += o.candidates;
        wall += o.wall;
        cpu += o.cpu;
        return *this;
    }
    [[nodiscard]] double PerSecond() const { return candidates / wall; }
    [[nodiscard]] double PerCpuSecond() const { return candidates / cpu; }
};

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

Throughput Measure(const LevelSource& level, const SolveConfig& config) {
    const double cpuStart = ProcessCpuSeconds();
    const SolveReport report = Solve(level, config);
    return {static_cast<double>(report.candidates), report.wallSeconds, ProcessCpuSeconds() - cpuStart};
}

constexpr int kJobs = 15;
constexpr int kJobsLevel = 9;

SolveConfig JobsConfig(int jobs, JobMode mode) {
    SolveConfig config;
    config.assetsFolder = kAssets;
    config.jobs = jobs;
    config.mode = mode;
    return config;
}

void Report(benchmark::State& state, const Throughput& inTurn, const Throughput& atOnce, const Throughput& jobZero) {
    state.counters["in_turn_candidates_per_second"] = inTurn.PerSecond();
    state.counters["at_once_candidates_per_second"] = atOnce.PerSecond();
    state.counters["speedup"] = atOnce.PerSecond() / inTurn.PerSecond();
    // Below 1 when the engines slow each other down (shared caches, memory, locks),
    // whatever else the machine runs.
    state.counters["cpu_efficiency"] = atOnce.PerCpuSecond() / inTurn.PerCpuSecond();
    if (jobZero.candidates > 0.0) state.counters["speedup_over_job_0"] = atOnce.PerSecond() / jobZero.PerSecond();
    state.counters["cores"] = static_cast<double>(std::thread::hardware_concurrency());
}

// The throughput a solve with a time budget (the command's default) gets: the
// same 15 searches, each for `kSeconds`, one after another on one thread and
// then at once on 15; and job 0 alone as `--jobs 1` runs it.
void BM_SolverJobs(benchmark::State& state) {
    engine::log::SetStderrLevel(engine::LogLevel::Warning);
    const LevelSource level = LevelSource::FromBuild(kJobsLevel, kAssets);
    constexpr double kSeconds = 1.0;
    Throughput inTurn, atOnce, jobZero;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SolveConfig turn = JobsConfig(kJobs, JobMode::OneAfterAnother);
        turn.seconds = kSeconds * kJobs;  // each job its slice of kSeconds
        inTurn += Measure(level, turn);
        SolveConfig once = JobsConfig(kJobs, JobMode::Threads);
        once.seconds = kSeconds;
        atOnce += Measure(level, once);
        SolveConfig alone = JobsConfig(1, JobMode::Threads);
        alone.seconds = kSeconds;
        jobZero += Measure(level, alone);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    Report(state, inTurn, atOnce, jobZero);
}
BENCHMARK(BM_SolverJobs)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

// A fixed candidate budget: exactly the same work in turn and at once (each job
// finds what it finds alone), so the speed-up also pays for the slowest job,
// which the others wait for.
void BM_SolverJobsFixedBudget(benchmark::State& state) {
    engine::log::SetStderrLevel(engine::LogLevel::Warning);
    const LevelSource level = LevelSource::FromBuild(kJobsLevel, kAssets);
    constexpr std::int64_t kPerJob = 120;
    Throughput inTurn, atOnce;
    double jobsCpu = 0.0;
    double slowestCpu = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // In turn, each job timed on its own (as Solve runs them one after another).
        Throughput turn;
        for (int j = 0; j < kJobs; ++j) {
            const auto jobStart = std::chrono::steady_clock::now();
            const double cpuStart = ThreadCpuSeconds();
            CandidateRunner runner(level, kAssets);
            SearchBudget budget;
            budget.candidates = kPerJob;
            const SearchResult result = Search(runner, JobSeed(1, j)).Run(budget);
            const double cpu = ThreadCpuSeconds() - cpuStart;
            turn += {static_cast<double>(result.candidates),
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - jobStart).count(), cpu};
            jobsCpu += cpu;
            slowestCpu = std::max(slowestCpu, cpu);
        }
        inTurn += turn;
        SolveConfig once = JobsConfig(kJobs, JobMode::Threads);
        once.candidates = kPerJob * kJobs;
        atOnce += Measure(level, once);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    Report(state, inTurn, atOnce, {});
    // The mean job's processor time over the slowest one's: the most a budget
    // shared out evenly can gain over one thread, whatever the machine does.
    const auto n = static_cast<double>(state.iterations());
    state.counters["balance"] = jobsCpu / (kJobs * n) / (slowestCpu);
}
BENCHMARK(BM_SolverJobsFixedBudget)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
