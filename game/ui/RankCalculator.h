#pragma once
// The player's leaderboard rank (1 is the best place), kept under "CurrentRank".
// It loads on the level's first frame and moves up when the level is finished,
// by a random gain plus a bonus per star; it never goes below 1.

#include "engine/core/TypeRegistry.h"

#include <string_view>

namespace VornGames {

class RankCalculator : public engine::Component {
public:
    static constexpr std::string_view kRankKey = "CurrentRank";

    static void Reflect(engine::TypeBuilder<RankCalculator>& t) {
        t.Field("defaultRank", &RankCalculator::defaultRank)
            .Field("starMultiplier", &RankCalculator::starMultiplier)
            .Field("minAmountRiseInRank", &RankCalculator::minAmountRiseInRank)
            .Field("maxAmountRiseInRank", &RankCalculator::maxAmountRiseInRank);
    }

    // The rank as loaded on the first frame, or as last calculated.
    [[nodiscard]] int CurrentRank() const { return currentRank; }

    // Gains a random amount in [minAmountRiseInRank, maxAmountRiseInRank) plus
    // earnedStars x starMultiplier, and stores the new rank at once.
    void CalculateNewRank(int earnedStars);

    // `rank` less `gain`, worked out in 64 bits and kept within 1 .. the largest int.
    [[nodiscard]] static int RankAfter(int rank, long long gain);

protected:
    void Start() override;

private:
    int currentRank = 0;
    int defaultRank = 0;          // the rank of a player with no stored rank
    int starMultiplier = 0;       // places gained per star
    int minAmountRiseInRank = 0;  // smallest random gain, included
    int maxAmountRiseInRank = 0;  // bound of the random gain, excluded
};

}  // namespace VornGames
