// Star amounts and the stability minimum are single-precision products whose
// rounding is part of the rules; then the stars as a player earns them.

#include "tests/game/gameplay/GameplayScene.h"

#include "game/gameplay/BallCollector.h"
#include "game/gameplay/BallManager.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"

#include <gtest/gtest.h>

#include <vector>

using gametest::GameHarness;
using VornGames::BallManager;
using VornGames::LevelCompletionSuccessManager;

namespace {

// One row of both tables below. The two functions under test take these numbers in opposite order,
// balls first for the stars and percentage first for the stability minimum, so take care when
// copying a call.
struct Amount {
    int balls;
    int percentage;
    int expected;
};

// The amount is rounded up, so the smallest excess costs a whole ball. 30 / 100 in single
// precision lies slightly above 0.3, and times 50 it ends just over 15, which gives 16. Computed
// as 50 / 100 * 30 it would be exactly 15, so changing the order changes the rules.
TEST(StarAmountTest, FollowsTheSinglePrecisionOrderTotalOverHundredTimesPercentage) {
    const std::vector<Amount> cases{
        {30, 100, 31}, {30, 50, 16}, {15, 100, 16}, {60, 25, 16},  // the inexact ones
        {10, 30, 3},   {10, 60, 6},  {10, 90, 9},   {7, 30, 3},   {7, 60, 5}, {7, 100, 7},
        {0, 100, 0},   {10, 0, 0},
    };
    for (const Amount& c : cases)
        EXPECT_EQ(LevelCompletionSuccessManager::BallAmountFor(c.balls, c.percentage), c.expected)
            << c.balls << " balls at " << c.percentage << " %";
}

// The other order moves the inexact cases elsewhere: 30 / 100 * 50 balls gives 16, while the star
// formula gets 50 / 100 * 30 = 15 from the same pair.
TEST(StabilityMinimumTest, FollowsTheSinglePrecisionOrderPercentageOverHundredTimesBalls) {
    const std::vector<Amount> cases{
        {50, 30, 16}, {50, 60, 31}, {100, 15, 16},  // the inexact ones
        {10, 50, 5},  {7, 50, 4},   {0, 50, 0},    {10, 0, 0},
    };
    for (const Amount& c : cases)
        EXPECT_EQ(BallManager::LeastAmountFor(c.percentage, c.balls), c.expected)
            << c.percentage << " % of " << c.balls;
    // 100 / 100 is exactly 1, so a full percentage asks for just the number of balls: 30 stays 30
    // here, where the star formula makes it 31.
    for (int n : {1, 7, 15, 27, 30, 54, 60, 99}) EXPECT_EQ(BallManager::LeastAmountFor(100, n), n) << n;
}

// Balls dropped side by side into one wide cup, one after the other.
std::string StarLevel(int balls, int first, int second, int third) {
    std::string objects = fmt::format(
        R"({{"name": "Judge", "components": [{{"type": "LevelCompletionSuccessManager",
            "firstStarPercentage": {}, "secondStarPercentage": {}, "thirdStarPercentage": {}}}]}},
           {{"template": "Cup", "name": "Cup", "position": [0, -6], "scale": [2, 1]}})",
        first, second, third);
    // Each ball starts 1.5 higher than the one before, so they reach the cup one at a time and in
    // order. The tests below rely on this when they expect a given count at each star.
    for (int i = 0; i < balls; ++i) objects += fmt::format(",{}", gametest::BallAt(fmt::format("B{}", i), "Water", -0.6f + 0.4f * i, -3.0f + 1.5f * i));
    return objects;
}

class StarTest : public ::testing::Test {
protected:
    void Start(int balls, int first, int second, int third) {
        ASSERT_TRUE(gametest::LoadScene(game, StarLevel(balls, first, second, third)));
        // Subscribed after loading but before any frame runs, so that the opening target is
        // recorded too.
        judge().OnStarEarned().Subscribe(this, &StarTest::Earned);
        judge().OnBallCountDisplayerUpdate().Subscribe(this, &StarTest::Target);
    }
    // Reads the count while the event is being raised, which ties each star to the ball that
    // earned it.
    void Earned(int star) { stars.push_back({star, judge().CurrentCollectedBall()}); }
    void Target(int target) { targets.push_back(target); }
    LevelCompletionSuccessManager& judge() {
        return *game.Engine().Find("Judge")->GetComponent<LevelCompletionSuccessManager>();
    }

    GameHarness game;
    std::vector<std::pair<int, int>> stars;  // star, collected count when earned
    std::vector<int> targets;
};

TEST_F(StarTest, StarsComeInOrderAndTheTargetStepsThroughTheirAmounts) {
    Start(4, 25, 50, 100);
    game.RunFrames(300);
    EXPECT_EQ(judge().CurrentCollectedBall(), 4);
    EXPECT_EQ(stars, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {3, 4}}));
    // 25, 50 and 100 % of 4 balls are 1, 2 and 4. The opening target is 1, each star moves it on
    // to the next amount, and the last star repeats 4 because no amount follows.
    EXPECT_EQ(targets, (std::vector<int>{1, 2, 4, 4}));
    EXPECT_TRUE(judge().isFirstStarEarned && judge().isSecondStarEarned && judge().isThirdStarEarned);
}

// With all amounts at 0 the first star still waits for a collected ball, and one ball earns no
// more than one star. Two balls therefore leave the third star unearned.
TEST_F(StarTest, OneStarPerBallWhenAmountsAreEqualOrZero) {
    Start(2, 0, 0, 0);
    game.RunFrames(300);
    EXPECT_EQ(stars, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
    EXPECT_FALSE(judge().isThirdStarEarned);
}

TEST_F(StarTest, ALowerThirdPercentageEarnsTheThirdStarBeforeTheSecond) {
    // The amounts are 1, 4 and 2, so the second collected ball already meets the third star, and
    // the second star has to wait for the fourth.
    Start(4, 25, 100, 50);
    game.RunFrames(300);
    EXPECT_EQ(stars, (std::vector<std::pair<int, int>>{{1, 1}, {3, 2}, {2, 4}}));
}

// The amounts are 0 and so is the count, but no ball arrives to earn a star. The target is still
// announced, once, as 0.
TEST_F(StarTest, ALevelWithoutBallsEarnsNothing) {
    Start(0, 0, 0, 0);
    game.RunFrames(10);
    EXPECT_EQ(judge().TotalBallCount(), 0);
    EXPECT_TRUE(stars.empty());
    EXPECT_EQ(targets, std::vector<int>{0});
}

}  // namespace
