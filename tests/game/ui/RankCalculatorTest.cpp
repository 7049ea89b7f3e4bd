/*
 * Checks the rank arithmetic alone and then through a loaded level. A gain is subtracted, as a
 * smaller rank is the better one, and the result stays between 1 and the largest int. The level
 * tests store a rank before StartLevel, because the calculator takes it up while the level starts.
 */
#include "LevelEndTest.h"

#include "game/ui/RankCalculator.h"

#include <limits>
#include <set>

using VornGames::RankCalculator;

namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();

TEST(RankArithmetic, FloorsAtOneAndClampsIn64Bits) {
    struct Case { int rank; long long gain; int after; };
    // 5 - 12 gives -7 and is raised to 1, while 10 - 9 reaches 1 exactly. A gain of -10 at the
    // largest int would overflow in 32 bits, and three times that int does not even fit in one.
    for (const Case c : {Case{5, 12, 1}, Case{1, 12, 1}, Case{120, 23, 97}, Case{kMaxInt, -10, kMaxInt},
                         Case{3, static_cast<long long>(kMaxInt) * 3, 1}, Case{10, 9, 1}, Case{10, 10, 1}, Case{10, 8, 2}}) {
        EXPECT_EQ(RankCalculator::RankAfter(c.rank, c.gain), c.after) << c.rank << " - " << c.gain;
    }
}

class Rank : public uitest::LevelEnd {};

// The fixture's gain: 5 + stars x 2.
TEST_F(Rank, WithNoStoredRankTheLevelStartsFromTheDefaultAndStoresTheNewRank) {
    StartLevel("level_end.json");
    RankCalculator& rank = The<RankCalculator>();
    EXPECT_EQ(rank.CurrentRank(), 120);
    // Taking the default must not write it; the key appears only once a new rank is calculated,
    // here 120 - 11 = 109.
    EXPECT_FALSE(e.GetPrefs().HasKey("CurrentRank"));
    rank.CalculateNewRank(3);
    EXPECT_EQ(rank.CurrentRank(), 109);
    EXPECT_EQ(e.GetPrefs().GetInt("CurrentRank"), 109);
}

TEST_F(Rank, TheFloorKeepsTheRankAtOneLevelAfterLevel) {
    e.GetPrefs().SetInt("CurrentRank", 5);
    StartLevel("level_end.json");
    RankCalculator& rank = The<RankCalculator>();
    ASSERT_EQ(rank.CurrentRank(), 5);
    rank.CalculateNewRank(1);  // 5 - 7
    EXPECT_EQ(rank.CurrentRank(), 1);
    rank.CalculateNewRank(1);
    EXPECT_EQ(e.GetPrefs().GetInt("CurrentRank"), 1);
}

TEST_F(Rank, AStoredRankBelowOneLoadsAsOne) {
    for (const int damaged : {0, -7, std::numeric_limits<int>::min()}) {
        e.GetPrefs().SetInt("CurrentRank", damaged);
        StartLevel("level_end.json");
        EXPECT_EQ(The<RankCalculator>().CurrentRank(), 1) << damaged;
    }
}

TEST_F(Rank, TheGainOfThreeStarsLiesWithinTheRandomRangePlusTheBonus) {
    auto& loader = *e.GetSubsystem<engine::data::DataLoader>();
    ASSERT_TRUE(e.LoadSceneNow(loader.SceneFileOutside(Fixture("rank_range.json"))));
    game.RunFrames(1);
    RankCalculator& rank = The<RankCalculator>();
    std::set<int> gains;
    // If the draw is even, 150 draws miss one of the ten gains about once in a million runs. The
    // fixture's starting rank has to be high enough for 150 gains of up to 25, 3750 in all, or the
    // floor at 1 would shorten the last ones.
    for (int i = 0; i < 150; ++i) {
        const int before = rank.CurrentRank();
        rank.CalculateNewRank(3);
        gains.insert(before - rank.CurrentRank());
    }
    EXPECT_EQ(*gains.begin(), 16);
    EXPECT_EQ(*gains.rbegin(), 25) << "the upper bound of the draw is excluded";
    EXPECT_EQ(gains.size(), 10u);
}

}  // namespace
