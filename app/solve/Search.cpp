/*
 * Finds a good candidate by repeated trial: each round draws one at random or changes a kept one,
 * plays it on the runner, and files the outcome in the result and in the sorted list that later
 * rounds draw from. The budget is checked only between tries, so a try that has begun is played
 * out. The kept list belongs to the search and is not cleared when a run starts.
 */
#include "app/solve/Search.h"

#include "app/solve/CandidateSampler.h"

#include <algorithm>
#include <exception>

namespace app::solve {
namespace {

bool Perfect(const Outcome& o) { return o.stars == 3 && o.collected >= o.total; }

bool Exhausted(const SearchBudget& budget, std::int64_t tried, const SearchProgress* progress) {
    // A budget of 0 plays nothing. With neither limit set, only a cancel or a perfect result ends
    // the loop.
    if (budget.candidates && tried >= *budget.candidates) return true;
    if (budget.deadline && Clock::now() >= *budget.deadline) return true;
    return progress && progress->cancel.load(std::memory_order_relaxed);
}

}  // namespace

bool Better(const Outcome& a, const Outcome& b) {
    // Equal outcomes are not better either way round, which is what lets the earlier find keep its
    // place in the callers.
    if (a.stars != b.stars) return a.stars > b.stars;
    return a.collected > b.collected;
}

std::uint32_t JobSeed(std::uint32_t seed, int job) {
    // SplitMix32-style mixing: neighbouring seeds and jobs give unrelated streams.
    std::uint32_t z = seed * 0x9E3779B9u + static_cast<std::uint32_t>(job) * 0x85EBCA6Bu + 0x632BE5ABu;
    // A multiplication carries bits only upwards, so each shift folds the high bits back into the
    // low ones.
    z = (z ^ (z >> 16)) * 0x7FEB352Du;
    z = (z ^ (z >> 15)) * 0x846CA68Bu;
    return z ^ (z >> 16);
}

void Search::Keep(const Candidate& candidate, const Outcome& outcome) {
    // The first entry strictly worse than the new one, so an equal outcome goes in behind those
    // already kept. When the list is full and nothing in it is worse, the candidate is dropped.
    const auto after = std::find_if(elite_.begin(), elite_.end(), [&](const Scored& s) { return Better(outcome, s.outcome); });
    if (after == elite_.end() && elite_.size() >= static_cast<std::size_t>(kElite)) return;
    elite_.insert(after, Scored{candidate, outcome});
    if (elite_.size() > static_cast<std::size_t>(kElite)) elite_.pop_back();
}

SearchResult Search::Run(const SearchBudget& budget, SearchProgress* progress) {
    CandidateSampler sampler(runner_.Reach(), seed_);
    SearchResult result;
    // The runner's frame count is not reset here, so this run's frames are taken as a difference.
    const std::int64_t framesBefore = runner_.FramesRun();
    while (!Exhausted(budget, result.candidates, progress)) {
        // The order of the tests matters: the generator is drawn from only after the warm-up, and
        // an extra draw would change every later candidate for a given seed.
        const bool fresh = elite_.empty() || result.candidates < kWarmUp || sampler.Rng().Value() < kRandomShare;
        Candidate candidate;
        if (fresh) {
            candidate = sampler.Random();
        } else {
            // The better of two drawn from the kept ones: mostly the best, sometimes another.
            const int a = sampler.Rng().Range(0, static_cast<int>(elite_.size()));
            const int b = sampler.Rng().Range(0, static_cast<int>(elite_.size()));
            // The list is best first, so the smaller index is the better one. With eight kept and
            // even draws, index 0 is picked in 15 of 64 pairs and index 7 in 1.
            candidate = sampler.Mutate(elite_[static_cast<std::size_t>(std::min(a, b))].candidate);
        }
        Outcome outcome;
        try {
            outcome = runner_.Run(candidate);
        } catch (const std::exception&) {
            // The timeline checks refused it: a candidate no finger could make is not played.
            ++result.candidates;
            // A refused candidate uses up budget, so the loop still ends, but it stays out of the
            // random counts.
            continue;
        }
        ++result.candidates;
        if (fresh) {
            ++result.randomCandidates;
            // A two-star try counts in slots 0 and 1, so each slot means "at least this many
            // stars".
            for (int s = 0; s < outcome.stars; ++s) {
                const auto at = static_cast<std::size_t>(s);
                ++result.randomReaching[at];
                if (result.firstRandomReaching[at] == 0) result.firstRandomReaching[at] = result.randomCandidates;
            }
        }
        if (!result.best || Better(outcome, result.best->outcome)) result.best = Scored{candidate, outcome};
        Keep(candidate, outcome);
        if (progress) {
            progress->candidates.store(result.candidates, std::memory_order_relaxed);
            progress->bestStars.store(result.best->outcome.stars, std::memory_order_relaxed);
            progress->bestCollected.store(result.best->outcome.collected, std::memory_order_relaxed);
        }
        if (budget.stopWhenPerfect && Perfect(result.best->outcome)) break;
    }
    result.frames = runner_.FramesRun() - framesBefore;
    return result;
}

}  // namespace app::solve
