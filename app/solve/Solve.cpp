/*
 * Runs one solve as several independent jobs on worker threads, while the calling thread waits,
 * reports progress and finally merges what they found. Each worker fills in its own job without a
 * lock; until the threads are joined, the calling thread reads only the atomic progress figures. A
 * shared count of ended jobs wakes it. A separate measurement replays a finished timeline with
 * small shifts to see how often it still works.
 */
#include "app/solve/Solve.h"

#include "engine/core/LogicalScreen.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <memory>
#include <thread>
#include <vector>

namespace app::solve {
namespace {

// The atomics in the progress make a job impossible to copy or move, so jobs are held by pointer.
// Their addresses also stay fixed for the threads that refer to them.
struct Job {
    SearchBudget budget;
    SearchProgress progress;
    SearchResult result;
    engine::TouchTimeline bestTimeline;
    std::string error;
};

// The jobs that have ended, so the solve wakes the moment the last one does
// (a solve of a fraction of a second is not rounded up to a polling period).
struct Finished {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;

    void Add() {
        {
            const std::lock_guard lock(mutex);
            ++count;
        }
        // Notified after the lock is released, so the woken thread need not wait for it. The
        // waiter may see the full count before this call returns, so this object must live until
        // the threads are joined.
        changed.notify_all();
    }
};

// Job j's share of the candidates: an even split, the first ones taking the rest.
std::optional<std::int64_t> ShareOf(const std::optional<std::int64_t>& total, int job, int jobs) {
    if (!total) return std::nullopt;
    // 10 candidates over 4 jobs give 3, 3, 2 and 2; 3 over 4 leave the last job with 0, which
    // plays nothing.
    return *total / jobs + (job < *total % jobs ? 1 : 0);
}

void RunJob(const LevelSource& level, const SolveConfig& config, int index, Job& job, Finished& finished) {
    try {
        CandidateRunner runner(level, config.assetsFolder);
        Search search(runner, JobSeed(config.seed, index));
        job.result = search.Run(job.budget, &job.progress);
        // The timeline is made here because the runner ends with this block.
        if (job.result.best) job.bestTimeline = runner.TimelineOf(job.result.best->candidate);
    } catch (const std::exception& e) {
        // An exception leaving a thread would end the program, so it is kept as text for the
        // merge.
        job.error = e.what();
    }
    // Reached after a failure too; without it the solve would wait forever for this job.
    finished.Add();
}

SolveTally Tally(const std::vector<std::unique_ptr<Job>>& jobs, Clock::time_point start) {
    SolveTally tally;
    tally.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (const auto& job : jobs) {
        // Jobs keep playing while these are read, so the figures are a passing view. The final
        // report is built from the results instead.
        tally.candidates += job->progress.candidates.load();
        const int stars = job->progress.bestStars.load();
        const int collected = job->progress.bestCollected.load();
        if (stars > tally.bestStars || (stars == tally.bestStars && collected > tally.bestCollected)) {
            tally.bestStars = stars;
            tally.bestCollected = collected;
        }
    }
    return tally;
}

SolveReport Merge(std::vector<std::unique_ptr<Job>>& jobs) {
    SolveReport report;
    report.jobs = static_cast<int>(jobs.size());
    for (auto& job : jobs) {
        if (!job->error.empty() && report.error.empty()) report.error = job->error;
        const SearchResult& r = job->result;
        report.candidates += r.candidates;
        report.randomCandidates += r.randomCandidates;
        for (std::size_t s = 0; s < 3; ++s) {
            report.randomReaching[s] += r.randomReaching[s];
            const std::int64_t first = r.firstRandomReaching[s];
            // 0 means no try got there, so it must not win as the smallest: firsts of 5, 0 and 3
            // give 3.
            if (first > 0 && (report.firstRandomReaching[s] == 0 || first < report.firstRandomReaching[s]))
                report.firstRandomReaching[s] = first;
        }
        report.frames += r.frames;
        // Going through the jobs in index order and replacing only on a strictly better outcome is
        // what gives a tie to the lowest job.
        if (r.best && (!report.best || Better(r.best->outcome, report.best->outcome))) {
            report.best = r.best;
            report.bestTimeline = job->bestTimeline;
        }
    }
    return report;
}

}  // namespace

double SolveReport::Share(int stars) const {
    if (randomCandidates == 0 || stars < 1 || stars > 3) return 0.0;
    return static_cast<double>(randomReaching[static_cast<std::size_t>(stars - 1)]) / static_cast<double>(randomCandidates);
}

double SolveReport::SimulatedSecondsPerSecond() const {
    // Counts 60 frames to a simulated second: 6000 frames in 2 seconds of wall time give 50.
    return wallSeconds > 0.0 ? static_cast<double>(frames) / 60.0 / wallSeconds : 0.0;
}

SolveReport Solve(const LevelSource& level, const SolveConfig& config,
                  const std::function<void(const SolveTally&)>& onSecond) {
    // Zero or negative becomes one job, which also keeps the divisions by the count valid.
    const int count = std::max(1, config.jobs);
    const Clock::time_point start = Clock::now();
    std::vector<std::unique_ptr<Job>> jobs;
    for (int j = 0; j < count; ++j) {
        auto job = std::make_unique<Job>();
        job->budget.candidates = ShareOf(config.candidates, j, count);
        job->budget.stopWhenPerfect = config.stopWhenPerfect;
        if (config.seconds) {
            // In turn, each job has its slice of the time; at once, all of it.
            const double slice = config.mode == JobMode::Threads ? *config.seconds : *config.seconds * (j + 1) / count;
            // Deadlines all count from the common start. In turn, 10 seconds over 4 jobs end at
            // 2.5, 5, 7.5 and 10, so time a job leaves over passes to the next.
            job->budget.deadline = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(slice));
        }
        jobs.push_back(std::move(job));
    }
    Finished finished;
    std::vector<std::thread> threads;
    if (config.mode == JobMode::Threads) {
        for (int j = 0; j < count; ++j)
            threads.emplace_back(RunJob, std::cref(level), std::cref(config), j, std::ref(*jobs[static_cast<std::size_t>(j)]), std::ref(finished));
    } else {
        threads.emplace_back([&] {
            for (int j = 0; j < count; ++j) RunJob(level, config, j, *jobs[static_cast<std::size_t>(j)], finished);
        });
    }
    // Ticks are set from the start time, not from the end of the last callback, so a slow callback
    // does not make them drift.
    Clock::time_point nextTick = start + std::chrono::seconds(1);
    std::unique_lock lock(finished.mutex);
    while (!finished.changed.wait_until(lock, nextTick, [&] { return finished.count == count; })) {
        // Released during the callback, so that a job ending meanwhile can add itself without
        // waiting.
        lock.unlock();
        if (onSecond) onSecond(Tally(jobs, start));
        nextTick += std::chrono::seconds(1);
        lock.lock();
    }
    lock.unlock();
    // The threads use locals of this function by reference, so they must all have ended before it
    // returns.
    for (std::thread& t : threads) t.join();
    SolveReport report = Merge(jobs);
    report.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return report;
}

double Margin(CandidateRunner& runner, const engine::TouchTimeline& timeline, int stars, std::uint32_t seed, int samples) {
    // An empty timeline has no first event for the shift below to look at.
    if (timeline.Empty() || samples <= 0) return 0.0;
    engine::Random random(seed);
    int kept = 0;
    const float right = static_cast<float>(engine::kLogicalWidth - 1);
    const float top = static_cast<float>(engine::kLogicalHeight - 1);
    for (int i = 0; i < samples; ++i) {
        // The upper end is exclusive: this gives -4 to 4.
        const float dx = static_cast<float>(random.Range(-4, 5));
        const float dy = static_cast<float>(random.Range(-4, 5));
        // No touch moves before frame 0.
        const auto shift = std::max<std::int64_t>(random.Range(-3, 4), -timeline.Events().front().frame);
        // Copied afresh for each sample, so shifts do not add up. With the first event at frame 1,
        // a drawn shift of -3 has been raised to -1.
        std::vector<engine::TouchEvent> moved(timeline.Events().begin(), timeline.Events().end());
        for (engine::TouchEvent& e : moved) {
            e.frame += shift;
            // Kept on the screen, so a touch near an edge may move less than the rest: x of 2
            // moved by -4 stops at 0.
            e.position = {std::clamp(e.position.x + dx, 0.0f, right), std::clamp(e.position.y + dy, 0.0f, top)};
        }
        if (runner.Run(engine::TouchTimeline(std::move(moved))).stars >= stars) ++kept;
    }
    return static_cast<double>(kept) / samples;
}

}  // namespace app::solve
