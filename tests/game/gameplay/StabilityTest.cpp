// When a level stalls: loose balls that have settled with no finger on the
// screen, or water balls lost to the catchers.

#include "tests/game/gameplay/GameplayScene.h"

#include "game/gameplay/BallManager.h"
#include "game/gameplay/BallWentOutOfSightCatcher.h"
#include "game/gameplay/LevelFailController.h"
#include "game/ui/UIRestartButtonController.h"

#include <gtest/gtest.h>

using gametest::BallAt;
using gametest::FloorAt;
using gametest::GameHarness;
using VornGames::BallManager;

namespace {

// A tracking zone over the whole screen, watching water; a water cup far away
// counts the balls the minimum is taken from.
std::string Tracker(int percentage, float wait = 0.5f) {
    // Doubled braces come out as single ones, and only the two bare {} are filled: first the wait,
    // then the percentage, the reverse of the parameter order. The text has no comma at its end,
    // so callers add one before the next object. The zone has no position of its own, and its size
    // of 12 by 22 takes in the play area used by the tests below.
    return fmt::format(R"({{"name": "Tracker", "components": [
          {{"type": "BoxCollider2D", "isTrigger": true, "size": [12, 22]}},
          {{"type": "BallManager", "waitTimeToTriggerRestartButton": {}, "liquidTypes": ["Water"],
            "minMagnitudeToBeStable": 0.05, "percentageOfTotalBalls": {}}}]}},
        {{"template": "Cup", "name": "Cup", "position": [4, 8]}})",
                       wait, percentage);
}

// Looks the component up afresh on each call and dereferences it unchecked, so the scene must hold
// an object named "Tracker" with a BallManager.
BallManager& Manager(GameHarness& game) { return *game.Engine().Find("Tracker")->GetComponent<BallManager>(); }

// Two water balls and one lava ball fall to the floor. At 100 % both water balls must be loose and
// at rest for the stall to be reported, while the lava ball counts neither towards the minimum nor
// among the tracked.
TEST(StabilityTest, SettledLooseBallsAskForTheRestartAfterTheWait) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Tracker(100) + "," + FloorAt(-1.0f) + "," + BallAt("A", "Water", -1, 1) + "," +
                                              BallAt("B", "Water", 1, 1) + "," + BallAt("L", "Lava", 3, 1)));
    game.RunFrames(2);
    EXPECT_EQ(Manager(game).LeastAmountOfBallsNeedsToBeTracking(), 2);
    // 240 frames are 4 s at 60 frames a second: time to fall two units, come to rest and sit out
    // the wait of 0.5 s.
    game.RunFrames(240);
    EXPECT_EQ(Manager(game).BallsAreTracking().size(), 2u);  // lava is not watched
    EXPECT_TRUE(Manager(game).IsEnoughBallStable());
}

// A finger on the screen ends a running wait and keeps a new one from starting. After the release
// the wait begins again from zero instead of going on where it stopped.
TEST(StabilityTest, AHeldTouchCancelsTheWaitAndKeepsCancelling) {
    GameHarness game;
    // The wait is 1 s here, not the default 0.5 s. The 60 frames that follow also last 1 s and
    // include the fall, so the wait has begun but cannot be over when the touch comes.
    ASSERT_TRUE(gametest::LoadScene(game, Tracker(100, 1.0f) + "," + FloorAt(-1.0f) + "," + BallAt("A", "Water", 0, 1.0f)));
    game.RunFrames(60);  // fallen, settled and waiting
    ASSERT_TRUE(Manager(game).IsWaiting());
    // Frame numbers in a timeline count from this call, not from the start of the scene. The
    // finger is down from frame 0 until frame 120.
    game.Play(R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 100, "y": 100}]},
                             {"frame": 120, "touches": [{"id": 0, "phase": "Ended", "x": 100, "y": 100}]}]})");
    game.RunFrames(2);
    EXPECT_FALSE(Manager(game).IsWaiting());
    // 112 frames after the touch began the finger is still down. That is longer than the whole
    // wait of 1 s, so a wait that had only been hidden, not cancelled, would have ended by now and
    // shown as a stall.
    game.RunFrames(110);
    EXPECT_FALSE(Manager(game).IsWaiting());
    EXPECT_FALSE(Manager(game).IsEnoughBallStable());
    // 2 + 110 + 80 = 192 frames since Play, which leaves 72 after the release at frame 120: just
    // over the 60 that the fresh wait takes.
    game.RunFrames(80);  // released at frame 120: a fresh wait of 1 s
    EXPECT_TRUE(Manager(game).IsEnoughBallStable());
}

// The minimum comes from all the water balls in the level, not from those in the zone. One resting
// ball in the zone is therefore below it, and not even the wait starts.
TEST(StabilityTest, TooFewLooseBallsNeverJudge) {
    GameHarness game;
    // 50 % of 4 is 2, and only one ball ever enters the zone (the others are below it).
    ASSERT_TRUE(gametest::LoadScene(
        game, R"({"name": "Tracker", "position": [0, 5], "components": [
          {"type": "BoxCollider2D", "isTrigger": true, "size": [4, 4]},
          {"type": "BallManager", "waitTimeToTriggerRestartButton": 0.1, "liquidTypes": ["Water"],
           "minMagnitudeToBeStable": 0.05, "percentageOfTotalBalls": 50}]},
        {"template": "Cup", "name": "Cup", "position": [4, 8]},)" +
                  FloorAt(-1.0f) + "," + FloorAt(4.0f, 2.0f) + "," + BallAt("A", "Water", 0, 6.0f) + "," +
                  BallAt("B", "Water", -3, -0.6f) + "," + BallAt("C", "Water", -2, -0.6f) + "," +
                  BallAt("D", "Water", 3, -0.6f)));
    // The zone is 4 by 4 around (0, 5), so it reaches from y = 3 to 7. A drops from 6 to the upper
    // floor at 4 and stays inside, while the others lie near -0.6. 120 frames are 2 s, twenty
    // times the wait of 0.1 s, so only the missing second ball holds the stall back.
    game.RunFrames(120);
    EXPECT_EQ(Manager(game).BallsAreTracking().size(), 1u);
    EXPECT_FALSE(Manager(game).IsWaiting());
    EXPECT_FALSE(Manager(game).IsEnoughBallStable());
}

// The lava ball hangs straight above W and destroys it, while V at x = 2 is out of its way. The
// minimum is 100 % of two water balls, so V alone would be one short: the stall is reported only
// because the destroyed W keeps its place among the tracked and passes for a ball at rest.
TEST(StabilityTest, ALooseBallDestroyedByLavaStaysTrackedAndCountsAsSettled) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Tracker(100) + "," + FloorAt(-1.0f) + "," + BallAt("W", "Water", 0, 1.0f) +
                                              "," + BallAt("L", "Lava", 0, 3.0f) + "," + BallAt("V", "Water", 2, 1.0f)));
    game.RunFrames(240);
    EXPECT_EQ(gametest::BallNamed(game, "W"), nullptr);
    EXPECT_EQ(Manager(game).BallsAreTracking().size(), 2u);
    EXPECT_TRUE(Manager(game).IsEnoughBallStable());
}

// Lying still inside the zone is not enough to be tracked; a ball must first have moved away from
// where it entered. Without that rule a level whose balls wait behind a pin would stall before the
// player has done anything.
TEST(StabilityTest, BallsRestingWhereTheyEnteredAreNotLooseUntilTheyHaveMovedAway) {
    GameHarness game;
    // A closed hopper: two balls on a short shelf that a pin (here: the test) takes away.
    ASSERT_TRUE(gametest::LoadScene(game, Tracker(100, 0.5f) + "," + FloorAt(-1.0f) + "," +
                                              R"({"name": "Shelf", "position": [0, 4], "components": [
                                                   {"type": "BoxCollider2D", "size": [3, 0.4]}]},)" +
                                              BallAt("A", "Water", -0.5f, 4.4f) + "," + BallAt("B", "Water", 0.5f, 4.4f)));
    // The shelf's top is at 4 + 0.2 = 4.2 and the balls start at 4.4, so they hardly move. 300
    // frames are 5 s, ten times the wait, and a ball wrongly taken as loose would have shown up
    // long before.
    game.RunFrames(300);
    EXPECT_TRUE(Manager(game).BallsAreTracking().empty()) << "waiting in their hopper, not stalled";
    EXPECT_FALSE(Manager(game).IsWaiting());
    EXPECT_FALSE(Manager(game).IsEnoughBallStable());
    game.Engine().Destroy(game.Engine().Find("Shelf"));  // the hopper opens
    // 150 frames are 2.5 s for the fall from the shelf to the floor at -1, coming to rest there,
    // and the wait of 0.5 s.
    game.RunFrames(150);
    EXPECT_EQ(Manager(game).BallsAreTracking().size(), 2u) << "fallen: loose";
    EXPECT_TRUE(Manager(game).IsEnoughBallStable()) << "and settled on the floor: a stall";
}

TEST(StabilityTest, NoLevelCallsForARetryBeforeAnyBallHasLeftItsHopper) {
    GameHarness game;
    // Starts at build index 2, so indices 0 and 1 are not checked. One engine loads the levels one
    // after the other, which means each runs in a process that has already played those before it.
    for (int level = 2; level < game.Engine().SceneCount(); ++level) {
        ASSERT_TRUE(game.LoadBuildIndex(level));
        game.RunFrames(600);
        const auto* restart = game.Engine().FindObjectOfType<VornGames::UIRestartButtonController>();
        // An assertion, because the next line dereferences the pointer. It ends the test at the
        // first level without a button, whereas a rolling button is only noted and the loop goes
        // on to the next level.
        ASSERT_NE(restart, nullptr) << "level " << level;
        EXPECT_FALSE(restart->IsRolling()) << "level " << level << " rolled RETRY with no touch in 10 s";
    }
}

// A catcher under the floor's gap takes every ball; water balls are reported.
std::string Catchers(int needed) {
    // The catcher's box is 12 wide and 1 high around y = -9, so its upper edge is at -8.5. The
    // tests that use it add no floor, and the balls drop straight into it.
    return fmt::format(R"({{"name": "Catcher", "position": [0, -9], "components": [
          {{"type": "BoxCollider2D", "isTrigger": true, "size": [12, 1]}}, {{"type": "BallCatcher"}}]}},
        {{"name": "OutOfSight", "components": [{{"type": "BallWentOutOfSightCatcher", "amountOfBallsNeededToRestartLevel": {}}}]}},
        {{"name": "Fail", "components": [{{"type": "LevelFailController"}}]}})",
                       needed);
}

// Four balls fall into the catcher and all are destroyed, but only the two water balls are counted
// as lost, by the out-of-sight catcher and by the fail controller alike.
TEST(CatcherTest, DestroysEveryBallAndCountsOnlyWater) {
    GameHarness game;
    // A needed amount of 3 is one more than the two water balls that get lost, so the restart
    // amount is not reached. The tracker's wait of 10 s likewise outlasts the 120 frames, or 2 s,
    // of the test.
    ASSERT_TRUE(gametest::LoadScene(game, Tracker(0, 10.0f) + "," + Catchers(3) + "," + BallAt("W1", "Water", -2, 0) + "," +
                                              BallAt("W2", "Water", 0, 0) + "," + BallAt("L", "Lava", 2, 0) + "," +
                                              BallAt("A", "Acid", 3, 0)));
    game.RunFrames(120);
    for (const char* name : {"W1", "W2", "L", "A"}) EXPECT_EQ(gametest::BallNamed(game, name), nullptr) << name;
    EXPECT_EQ(game.Engine().Find("OutOfSight")->GetComponent<VornGames::BallWentOutOfSightCatcher>()->CurrentAmountOfBallsWentOut(), 2);
    // The water balls stopped being loose; the lava ball was never watched.
    EXPECT_TRUE(Manager(game).BallsAreTracking().empty());
    const auto& fail = *game.Engine().Find("Fail")->GetComponent<VornGames::LevelFailController>();
    EXPECT_EQ(fail.DestroyedBallsCount(), 2);  // the level has a water cup
    EXPECT_EQ(fail.TotalBallsCount(), 2);
}

// The only cup takes lava, so a lost water ball costs this level nothing. The needed amount is 1,
// the lowest that a single lost ball could reach, and still the count stays at 0. There is no
// Tracker in this scene, so Manager() cannot be used here.
TEST(CatcherTest, ALevelWithoutAWaterCupNeverCountsALostBall) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Catchers(1) + R"(, {"template": "Cup", "name": "Cup", "position": [4, 8],
        "overrides": {"": {"BallCollector": {"LiquidTypeAccept": "Lava"}}}},)" +
                                              BallAt("W", "Water", 0, 0)));
    game.RunFrames(120);
    EXPECT_EQ(game.Engine().Find("Fail")->GetComponent<VornGames::LevelFailController>()->DestroyedBallsCount(), 0);
}

}  // namespace
