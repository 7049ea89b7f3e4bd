#pragma once
// One search on one engine: random candidates mixed with changes of the best
// few found so far, each played to its decided stars. The same seed and the
// same candidate budget give the same result, whatever else runs beside it.

#include "app/solve/Candidate.h"
#include "app/solve/CandidateRunner.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace app::solve {

using Clock = std::chrono::steady_clock;

struct Scored {
    Candidate candidate;
    Outcome outcome;
};

// More stars, then more balls counted when the try was decided.
[[nodiscard]] bool Better(const Outcome& a, const Outcome& b);

struct SearchBudget {
    std::optional<std::int64_t> candidates;  // stop after this many tries
    std::optional<Clock::time_point> deadline;  // or at this time, whichever comes first
    bool stopWhenPerfect = false;  // stop at three stars with every ball counted
};

// Read by another thread while a search runs (progress lines, a hint's wait).
struct SearchProgress {
    std::atomic<std::int64_t> candidates{0};
    std::atomic<int> bestStars{-1};  // -1 before the first try
    std::atomic<int> bestCollected{0};
    std::atomic<bool> cancel{false};  // set to end the search after the try it is on
};

struct SearchResult {
    std::optional<Scored> best;
    std::int64_t candidates = 0;
    std::int64_t randomCandidates = 0;  // the fresh random ones, which say how hard the level is
    std::array<std::int64_t, 3> randomReaching{};  // of those, how many reached 1, 2 and 3 stars
    // Which of those (counting from 1) first reached 1, 2 and 3 stars; 0 when none did. A level a
    // player stumbles on at once finds its stars in the first few.
    std::array<std::int64_t, 3> firstRandomReaching{};
    std::int64_t frames = 0;
};

class Search {
public:
    static constexpr int kElite = 8;        // candidates kept to be changed
    static constexpr int kWarmUp = 24;      // tries that are all random first
    static constexpr float kRandomShare = 0.35f;  // of the tries after that

    Search(CandidateRunner& runner, std::uint32_t seed) : runner_(runner), seed_(seed) {}

    [[nodiscard]] SearchResult Run(const SearchBudget& budget, SearchProgress* progress = nullptr);

private:
    void Keep(const Candidate& candidate, const Outcome& outcome);

    CandidateRunner& runner_;
    std::uint32_t seed_;
    std::vector<Scored> elite_;  // best first; equal outcomes in the order found
};

// The seed of job `job` of a search seeded `seed` (job 0 is not the seed itself,
// so one job alone and job 0 of many are the same search).
[[nodiscard]] std::uint32_t JobSeed(std::uint32_t seed, int job);

}  // namespace app::solve
