#pragma once
// A whole solve of one level: J searches, each on an engine of its own, their
// budget shared out, the best of them kept (the lowest job wins a tie). Job j
// always runs the same search (its seed comes from the solve's seed and j), so
// the result with a candidate budget does not depend on how the jobs were run.

#include "app/solve/LevelSource.h"
#include "app/solve/Search.h"

#include "engine/input/TouchTimeline.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace app::solve {

enum class JobMode {
    Threads,         // one thread and one engine per job, all at once
    OneAfterAnother, // the jobs in turn on one thread, each with its share of the time
};

struct SolveConfig {
    std::filesystem::path assetsFolder;
    int jobs = 1;
    std::uint32_t seed = 1;
    std::optional<std::int64_t> candidates;  // tries in all, shared out among the jobs
    std::optional<double> seconds;           // wall-clock budget
    bool stopWhenPerfect = false;
    JobMode mode = JobMode::Threads;
};

// What the solve has done so far, for the once-a-second progress line.
struct SolveTally {
    double seconds = 0.0;
    std::int64_t candidates = 0;
    int bestStars = -1;
    int bestCollected = 0;
};

struct SolveReport {
    std::optional<Scored> best;
    engine::TouchTimeline bestTimeline;  // the checked touches of the best, as a file holds them
    std::int64_t candidates = 0;
    std::int64_t randomCandidates = 0;
    std::array<std::int64_t, 3> randomReaching{};
    std::array<std::int64_t, 3> firstRandomReaching{};  // the earliest of any job's own random tries; 0 none
    std::int64_t frames = 0;
    double wallSeconds = 0.0;
    int jobs = 1;
    std::string error;  // set when a job could not play the level (it does not load)

    // Of the random candidates, the share that reached at least `stars` stars (1 to 3).
    [[nodiscard]] double Share(int stars) const;
    [[nodiscard]] double SimulatedSecondsPerSecond() const;
};

// `onSecond` is called about once a second, on the calling thread, while the jobs run.
[[nodiscard]] SolveReport Solve(const LevelSource& level, const SolveConfig& config,
                                const std::function<void(const SolveTally&)>& onSecond = {});

// Of `samples` copies of `timeline` moved by up to ±4 pixels (all touches the
// same way) and by up to ±3 frames, the share that still earns `stars`: how
// much slack a player has in repeating it.
[[nodiscard]] double Margin(CandidateRunner& runner, const engine::TouchTimeline& timeline, int stars,
                            std::uint32_t seed, int samples = 16);

}  // namespace app::solve
