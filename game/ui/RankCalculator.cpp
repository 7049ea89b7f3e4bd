/*
 * Loads the rank at Start, then lowers the number by each gain and saves it. CalculateNewRank has
 * to come after Start: before it the rank is 0, and any gain would store 1.
 */
#include "game/ui/RankCalculator.h"

#include "engine/core/Engine.h"

#include <algorithm>
#include <limits>

namespace VornGames {

int RankCalculator::RankAfter(int rank, long long gain) {
    // Rank 5 with a gain of 8 gives -3, which the clamp raises to 1.
    const long long rankAfter = static_cast<long long>(rank) - gain;
    return static_cast<int>(std::clamp<long long>(rankAfter, 1, std::numeric_limits<int>::max()));
}

// A damaged store (or editor default) below 1 reads as the best place, 1.
void RankCalculator::Start() {
    currentRank = std::max(1, GetEngine().GetPrefs().GetInt(kRankKey, defaultRank));
}

void RankCalculator::CalculateNewRank(int earnedStars) {
    const int rise = GetEngine().GetRandom().Range(minAmountRiseInRank, maxAmountRiseInRank);
    // With a rise of 10, 3 stars and a multiplier of 5, the gain is 25.
    const long long gain = static_cast<long long>(rise) + static_cast<long long>(earnedStars) * starMultiplier;
    currentRank = RankAfter(currentRank, gain);
    GetEngine().GetPrefs().SetInt(kRankKey, currentRank);
}

}  // namespace VornGames
