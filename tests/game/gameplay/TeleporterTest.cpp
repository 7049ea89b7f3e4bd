// Teleporters pull a ball onto the mouth's centre, hold it, and launch it from the
// exit along the exit's negative x axis.

#include "tests/game/gameplay/GameplayScene.h"

#include "game/gameplay/Teleporter2D.h"

#include <gtest/gtest.h>

#include <cmath>

using gametest::BallAt;
using gametest::GameHarness;

namespace {

// The arguments are filled in as duration, exit depth, rotation, which is not the order of the
// parameters. The exit lies at (2, 4), four units to the right of the mouth, so a jump in x tells
// that a ball has been teleported.
std::string Teleporter(float duration, float exitRotation, float exitZ = 2.0f) {
    return fmt::format(R"({{"name": "Mouth", "position": [-2, 0], "components": [
          {{"type": "CircleCollider2D", "isTrigger": true, "radius": 0.5}},
          {{"type": "Teleporter2D", "haulingSphereCollider": "Mouth", "haulingDuration": {},
            "delayTimeDurationToSpawn": 0.2, "teleportEndTf": "Exit", "forceMagnitude": 3}}]}},
        {{"name": "Exit", "position": [2, 4, {}], "rotation": {}}})",
                       duration, exitZ, exitRotation);
}

// Runs until the ball is at the exit (its x jumps past 1); the frames it took, or -1.
int UntilAtExit(GameHarness& game, const char* ball) {
    // Gives up after 240 frames, or 4 s. The count starts at 1, so callers can test for more than
    // 0. The ball must exist throughout, because it is dereferenced in each frame.
    for (int frame = 1; frame <= 240; ++frame) {
        game.RunFrames(1);
        if (gametest::BallNamed(game, ball)->GetTransform().GetPosition().x > 1.0f) return frame;
    }
    return -1;
}

TEST(TeleporterTest, PullsOntoTheCentreAtDepthZeroThenLaunchesAlongTheExitsNegativeX) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Teleporter(0.3f, 180.0f) + "," + BallAt("B", "Water", -2, 1.0f)));
    auto& ball = *gametest::BallNamed(game, "B");
    bool centred = false;
    // Goes frame by frame because the ball is on the centre only for the 0.2 s of the spawn delay,
    // about 12 frames; a longer jump could miss it.
    for (int frame = 0; frame < 60 && !centred; ++frame) {
        game.RunFrames(1);
        const engine::Vec3 p = ball.GetTransform().GetPosition();
        // Compared exactly on purpose: the pull has to end on the centre itself, not close to it.
        centred = p.x == -2.0f && p.y == 0.0f;
        if (centred) {
            EXPECT_FLOAT_EQ(p.z, 0.0f);
        }
    }
    EXPECT_TRUE(centred);
    ASSERT_GT(UntilAtExit(game, "B"), 0);
    EXPECT_FLOAT_EQ(ball.GetTransform().GetPosition().z, 2.0f);  // the exit's depth
    game.RunFrames(1);
    // Turned by 180 degrees, the exit's -x points along +x: impulse 3 on a mass of 1.
    const engine::Vec2 v = ball.Rb().GetVelocity();
    EXPECT_NEAR(v.x, 3.0f, 0.05f);
    // The collider goes off when the ball starts to shrink, so it must be on again after the
    // launch or the ball would hit nothing.
    EXPECT_TRUE(ball.GetComponent<engine::CircleCollider2D>()->IsEnabled());
}

// With no rotation the exit's negative x axis is the world's, so the same impulse of 3 gives a
// speed of -3.
TEST(TeleporterTest, AnUnturnedExitLaunchesTheOtherWay) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Teleporter(0.3f, 0.0f) + "," + BallAt("B", "Water", -2, 1.0f)));
    ASSERT_GT(UntilAtExit(game, "B"), 0);
    game.RunFrames(1);
    EXPECT_NEAR(gametest::BallNamed(game, "B")->Rb().GetVelocity().x, -3.0f, 0.05f);
}

TEST(TeleporterTest, ADurationOfZeroOrLessLandsOnTheCentreInTheFirstStep) {
    for (float duration : {0.0f, -1.0f}) {
        GameHarness game;
        ASSERT_TRUE(gametest::LoadScene(game, Teleporter(duration, 0.0f) + "," + BallAt("B", "Water", -2, 0.8f)));
        auto& ball = *gametest::BallNamed(game, "B");
        int frame = 0;
        // Stops in the very frame in which the collider goes off, or after 30 frames. Running one
        // frame more would hide a pull that needs two steps.
        while (frame < 30 && ball.GetComponent<engine::CircleCollider2D>()->IsEnabled()) {
            game.RunFrames(1);
            ++frame;
        }
        // The frame the shrink starts (collider off) is the frame of the first pull step.
        const engine::Vec3 p = ball.GetTransform().GetPosition();
        EXPECT_FLOAT_EQ(p.x, -2.0f) << duration;
        EXPECT_FLOAT_EQ(p.y, 0.0f) << duration;
        // Progress measured against a duration of zero could become NaN or infinite; the position
        // has to stay an ordinary number.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}

TEST(TeleporterTest, APausedGameLeavesAPullWhereItIs) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Teleporter(0.5f, 0.0f) + "," + BallAt("B", "Water", -2, 1.0f)));
    auto& ball = *gametest::BallNamed(game, "B");
    for (int frame = 0; frame < 30 && ball.GetComponent<engine::CircleCollider2D>()->IsEnabled(); ++frame)
        game.RunFrames(1);
    // A pull of 0.5 s takes about 30 frames, so a few frames in the ball is between rim and centre
    // and any movement would show.
    game.RunFrames(2);  // pulling
    game.Engine().GetTime().timeScale = 0.0f;
    const engine::Vec3 before = ball.GetTransform().GetPosition();
    // The pause lasts as long as the whole pull, so a pull that ignored the time scale would be
    // finished by now. Ball and mouth share x = -2, which leaves y as the value that would give it
    // away.
    game.RunFrames(30);
    const engine::Vec3 after = ball.GetTransform().GetPosition();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    game.Engine().GetTime().timeScale = 1.0f;
    // Once time runs again the pull must go on to the end and send the ball to the exit.
    EXPECT_GT(UntilAtExit(game, "B"), 0);
}

}  // namespace
