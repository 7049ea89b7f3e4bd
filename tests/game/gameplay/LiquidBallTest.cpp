// Balls meeting balls: water and kind-less balls die with lava, leaving the
// water-boil effect from the pool; every other pair rolls on.

#include "tests/game/gameplay/GameplayScene.h"

#include "engine/render/ParticleSystem.h"
#include "game/gameplay/Ball2D.h"
#include "game/utils/ObjectPoolByTemplate.h"

#include <gtest/gtest.h>

using gametest::BallAt;
using gametest::FloorAt;
using gametest::GameHarness;

namespace {

// Drops one ball onto another, or plays a ball's tweens directly, and checks which balls remain
// and what the effect pool holds. The contact cases come from a table of liquid pairs, each run in
// its own game. The boil tests follow a pooled effect from its spawn at the water ball's place to
// its return, asking the pool for counts by template. Positions have to be recorded before the
// contact frame, since the balls are gone after it.
struct Pair {
    const char* lower;
    const char* upper;
    // One flag is enough for both balls: a pair either dies together or survives together.
    bool bothDie;
};

class LiquidContactTest : public ::testing::TestWithParam<Pair> {};

// The upper ball drops onto the lower one resting on the floor.
TEST_P(LiquidContactTest, OnlyWaterOrKindlessMeetingLavaDies) {
    const Pair pair = GetParam();
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, FloorAt(-1.0f) + "," + BallAt("Lower", pair.lower, 0.0f, -0.6f) + "," +
                                              BallAt("Upper", pair.upper, 0.0f, 0.5f)));
    game.RunFrames(90);
    // BallNamed gives null for a destroyed ball, so comparing that with the flag checks dying and
    // surviving pairs with the same line.
    EXPECT_EQ(gametest::BallNamed(game, "Lower") == nullptr, pair.bothDie);
    EXPECT_EQ(gametest::BallNamed(game, "Upper") == nullptr, pair.bothDie);
}

// Lava with water is listed both ways round, so the outcome cannot depend on which ball lands on
// which. Lava on lava and water on water show that like liquids leave each other alone.
INSTANTIATE_TEST_SUITE_P(Pairs, LiquidContactTest,
                         ::testing::Values(Pair{"Lava", "Water", true}, Pair{"Water", "Lava", true},
                                           Pair{"Lava", "None", true}, Pair{"Acid", "Lava", false},
                                           Pair{"Lava", "Lava", false}, Pair{"Water", "Water", false},
                                           Pair{"Water", "Acid", false}, Pair{"None", "Water", false}));

engine::GameObject& BoilTemplate(GameHarness& game) { return game.Engine().LoadTemplate("WaterBoil"); }

// Finds the first frame after which `ball` is gone; -1 if it never goes.
int FramesUntilGone(GameHarness& game, const char* ball, int limit) {
    // Frames count from 1, so any positive result means that the ball went.
    for (int frame = 1; frame <= limit; ++frame) {
        game.RunFrames(1);
        if (!gametest::BallNamed(game, ball)) return frame;
    }
    return -1;
}

TEST(WaterBoilTest, ShowsThreeUnitsAboveTheWaterBallAtDepthMinusFiveAndReturnsToThePool) {
    GameHarness game;
    // The last BallAt argument is the boil chance: 1 makes the effect certain here, and
    // NoEffectAtChanceZero passes 0.
    ASSERT_TRUE(gametest::LoadScene(game, FloorAt(-1.0f) + "," + BallAt("Lava", "Lava", 0.0f, -0.6f) + "," +
                                              BallAt("Water", "Water", 0.0f, 0.5f, 1.0f)));
    engine::GameObject& boil = BoilTemplate(game);
    game.RunFrames(1);
    // The pool is already filled with two instances before any contact; the last check expects the
    // same two back.
    ASSERT_EQ(VornGames::ObjectPoolByTemplate::CountPooled(boil), 2);
    engine::Vec3 waterAt{};
    // The position is stored before each frame because the ball dies in the frame that spawns the
    // effect. Stopping at the first spawn also keeps the lookup from dereferencing a ball that no
    // longer exists.
    for (int frame = 0; frame < 90 && VornGames::ObjectPoolByTemplate::CountSpawned(boil) == 0; ++frame) {
        waterAt = gametest::BallNamed(game, "Water")->GetTransform().GetPosition();
        game.RunFrames(1);
    }
    const auto spawned = VornGames::ObjectPoolByTemplate::GetSpawned(boil);
    ASSERT_EQ(spawned.size(), 1u);
    const engine::Vec3 at = spawned[0]->GetTransform().GetPosition();
    // The ball falls straight down, so x must match exactly, while y gets a small tolerance.
    EXPECT_FLOAT_EQ(at.x, waterAt.x);
    EXPECT_NEAR(at.y, waterAt.y + 3.0f, 0.05f);  // the ball moved a little in the contact step
    EXPECT_FLOAT_EQ(at.z, -5.0f);
    EXPECT_TRUE(spawned[0]->GetComponent<engine::ParticleSystem>()->IsAlive());

    game.RunFrames(120);  // the particles live 0.7 s
    EXPECT_EQ(VornGames::ObjectPoolByTemplate::CountSpawned(boil), 0);
    EXPECT_EQ(VornGames::ObjectPoolByTemplate::CountPooled(boil), 2);
}

TEST(WaterBoilTest, NoEffectAtChanceZero) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, FloorAt(-1.0f) + "," + BallAt("Lava", "Lava", 0.0f, -0.6f) + "," +
                                              BallAt("Water", "Water", 0.0f, 0.5f, 0.0f)));
    // The ball's death is checked first; without it, a spawn count of zero would prove nothing.
    EXPECT_GT(FramesUntilGone(game, "Water", 90), 0);
    EXPECT_EQ(VornGames::ObjectPoolByTemplate::CountSpawned(BoilTemplate(game)), 0);
}

TEST(BallTweensTest, HaulingShrinksWithTheColliderOffAndSpawnGrowsBackWithItOn) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, FloorAt(-1.0f) + "," + BallAt("Ball", "Water", 0.0f, -0.6f)));
    game.RunFrames(2);
    VornGames::Ball2D& ball = *gametest::BallNamed(game, "Ball");
    auto* collider = ball.GetComponent<engine::CircleCollider2D>();
    ball.HaulingTweener().Play();
    game.RunFrames(1);
    // The collider goes off at the start of the shrink, not at its end: one frame in, it is
    // already disabled.
    EXPECT_FALSE(collider->IsEnabled());
    game.RunFrames(10);
    EXPECT_FLOAT_EQ(ball.GetTransform().GetLocalScale().x, 0.0f);
    ball.SpawnTweener().Play();
    game.RunFrames(1);
    // Growing back works the same way, with the collider on from the first frame while the scale
    // still needs time to reach 1.
    EXPECT_TRUE(collider->IsEnabled());
    game.RunFrames(15);
    EXPECT_FLOAT_EQ(ball.GetTransform().GetLocalScale().x, 1.0f);
    // Kept, so a second pass shrinks again.
    ball.HaulingTweener().Play();
    // A tween that was used up by its first run would leave the collider enabled here.
    game.RunFrames(1);
    EXPECT_FALSE(collider->IsEnabled());
}

}  // namespace
