// Bouncers, burning wood and turning bars as a ball meets them.

#include "tests/game/gameplay/GameplayScene.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/Wood2D.h"

#include <gtest/gtest.h>

#include <cmath>

using gametest::BallAt;
using gametest::GameHarness;

namespace {

// A pad tilted 30 degrees; a ball thrown at it with `arrival` velocity.
engine::Vec2 ExitVelocity(engine::Vec2 arrival) {
    GameHarness game;
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and this
    // function returns a vector.
    EXPECT_TRUE(gametest::LoadScene(game, R"({"name": "Pad", "position": [0, -2], "rotation": 30, "components": [
          {"type": "BoxCollider2D", "size": [2, 0.3]}, {"type": "Bouncer", "forceMagnitude": 6}]},)" +
                                              BallAt("B", "Acid", 0, 0)));
    auto& ball = *gametest::BallNamed(game, "B");
    ball.Rb().SetVelocity(arrival);
    for (int frame = 0; frame < 60; ++frame) {
        // The velocity is sampled on both sides of a single frame, so the kick is caught on the
        // frame where the ball turns from falling to rising and gravity has little time to slow
        // it.
        const engine::Vec2 before = ball.Rb().GetVelocity();
        game.RunFrames(1);
        const engine::Vec2 now = ball.Rb().GetVelocity();
        if (now.y > 0.0f && before.y <= 0.0f) return now;
    }
    // No kick within 60 frames gives a zero vector, which fails the check of the slow throw
    // against 5.196.
    return {};
}

TEST(BouncerTest, KicksAlongItsUpAxisWhateverTheArrivalSpeed) {
    const engine::Vec2 slow = ExitVelocity({0.0f, -1.0f});
    const engine::Vec2 fast = ExitVelocity({0.0f, -12.0f});
    const engine::Vec2 sideways = ExitVelocity({2.0f, -6.0f});
    // Up of a pad turned 30 degrees: (-sin 30, cos 30); impulse 6 on a mass of 1.
    EXPECT_NEAR(slow.x, -3.0f, 0.25f);
    EXPECT_NEAR(slow.y, 5.196f, 0.25f);
    // The slow throw is held to the theoretical value loosely, but the others must match it
    // closely. Even 1 % of the 11 units/s between the slow and fast arrivals would show up as
    // 0.11, well above the 0.02 allowed.
    for (const engine::Vec2 v : {fast, sideways}) {
        EXPECT_NEAR(v.x, slow.x, 0.02f);
        EXPECT_NEAR(v.y, slow.y, 0.02f);
    }
}

// A plank whose collider and mesh cover the same 3 by 0.3 area, with the ball's centre starting
// 0.21 above its top face at -0.85. The ball's liquid is the one thing that differs between the
// tests.
std::string Plank(const std::string& ballLiquid) {
    return R"({"name": "Plank", "position": [0, -1], "components": [
          {"type": "BoxCollider2D", "size": [3, 0.3]},
          {"type": "MeshFilter", "mesh": {"vertices": [[-1.5, -0.15], [1.5, -0.15], [1.5, 0.15], [-1.5, 0.15]], "triangles": [0, 1, 2, 0, 2, 3]}},
          {"type": "MeshRenderer", "material": "Dissolve", "color": "#A0703C"},
          {"type": "Wood2D"}]},)" +
           BallAt("B", ballLiquid, 0, -0.64f);
}

TEST(WoodTest, BurnsOutAfterTwentyStepsOfLavaContact) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Plank("Lava")));
    auto& wood = *game.Engine().Find("Plank")->GetComponent<VornGames::Wood2D>();
    auto& collider = *game.Engine().Find("Plank")->GetComponent<engine::BoxCollider2D>();
    auto& renderer = *game.Engine().Find("Plank")->GetComponent<engine::MeshRenderer>();
    // -1 means not seen yet; the loop counts frames from 1, so a positive value proves that the
    // event happened.
    int contactFrame = -1;
    int burntFrame = -1;
    for (int frame = 1; frame <= 60 && burntFrame < 0; ++frame) {
        game.RunFrames(1);
        // The timer leaving zero marks the first contact. It is read after every frame because the
        // ball needs a moment to reach the plank.
        if (contactFrame < 0 && wood.BurnOutCountdownTimer() > 0.0f) contactFrame = frame;
        if (!collider.IsEnabled()) burntFrame = frame;
    }
    ASSERT_GT(contactFrame, 0);
    ASSERT_GT(burntFrame, 0);
    // 20 steps of 0.02 s reach 0.4 s in single precision: 23 or 24 frames after the first contact frame.
    const int frames = burntFrame - contactFrame + 1;
    // The first and twentieth steps lie 19 intervals apart: 0.38 s, or 22.8 frames. The frame
    // numbers therefore differ by 22 or 23 depending on how steps fall within frames, and counting
    // both ends gives 23 or 24.
    EXPECT_TRUE(frames == 23 || frames == 24) << frames;
    EXPECT_GE(wood.BurnOutCountdownTimer(), 0.4f);
    engine::MaterialPropertyBlock block;
    renderer.GetPropertyBlock(block);
    EXPECT_GE(block.GetFloat("_AlphaThreshold"), 1.0f);
    game.RunFrames(30);
    EXPECT_LT(gametest::BallNamed(game, "B")->GetTransform().GetPosition().y, -1.5f);  // fell through
}

// The shade of the plank's picture at a local point, or -1 where no band covers
// it; a point covered twice would darken as the plank fades, so it counts as a fault.
float ShadeAt(const engine::Mesh& mesh, engine::Vec2 p) {
    const auto& v = mesh.GetVertices();
    const auto& t = mesh.GetTriangles();
    float shade = -1.0f;
    int covers = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const engine::Vec2 a = v[t[i]].XY(), b = v[t[i + 1]].XY(), c = v[t[i + 2]].XY();
        const auto side = [p](engine::Vec2 q, engine::Vec2 r) { return (r.x - q.x) * (p.y - q.y) - (r.y - q.y) * (p.x - q.x); };
        const float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) {
            ++covers;
            shade = mesh.GetColors()[t[i]].r;
        }
    }
    return covers == 1 ? shade : -1.0f;
}

TEST(WoodTest, ThePlankIsDrawnAsGrainedWoodOverItsColliderRectangle) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Plank("Water")));
    const engine::Mesh& mesh = *game.Engine().Find("Plank")->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    engine::Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    for (const engine::Vec3& p : mesh.GetVertices()) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    EXPECT_EQ(min, (engine::Vec2{-1.5f, -0.15f})) << "the picture keeps the collider's rectangle";
    EXPECT_EQ(max, (engine::Vec2{1.5f, 0.15f}));

    // Across the plank, bottom to top, at several places along it: each point
    // covered once, and thin dark grain lines between lighter wood.
    for (const float x : {-1.2f, -0.37f, 0.0f, 0.51f, 1.3f}) {
        int grainLines = 0;
        bool dark = true;  // the lower edge is shaded
        for (int i = 1; i < 120; ++i) {
            const float shade = ShadeAt(mesh, {x + 0.0013f, -0.15f + 0.3f * static_cast<float>(i) / 120.0f + 0.0007f});
            ASSERT_GE(shade, 0.0f) << "a gap or an overlap at x " << x << " sample " << i;
            if (!dark && shade < 0.8f) ++grainLines;
            dark = shade < 0.8f;
        }
        EXPECT_EQ(grainLines, 3) << "at x " << x;
    }
    EXPECT_LT(ShadeAt(mesh, {-1.49f, -0.14f}), ShadeAt(mesh, {0.07f, -0.14f})) << "the ends show darker end grain";
}

// Repeats the timer's sum without a scene. The additions are done one by one in single precision
// because their accumulated rounding decides whether the twentieth step reaches 0.4.
TEST(WoodTest, TwentyStepsReachTheBurnTimeAndNineteenDoNot) {
    float timer = 0.0f;
    for (int step = 1; step <= 19; ++step) timer += 0.02f;
    EXPECT_FALSE(0.4f <= timer);
    timer += 0.02f;
    EXPECT_TRUE(0.4f <= timer);
}

TEST(WoodTest, OtherLiquidsNeverBurnIt) {
    for (const char* liquid : {"Water", "Acid", "None"}) {
        GameHarness game;
        ASSERT_TRUE(gametest::LoadScene(game, Plank(liquid)));
        // Two seconds is five times the burn time, so a timer still at exactly zero shows that
        // contact with this liquid does not even start the burn.
        game.RunFrames(120);
        EXPECT_EQ(game.Engine().Find("Plank")->GetComponent<VornGames::Wood2D>()->BurnOutCountdownTimer(), 0.0f) << liquid;
        EXPECT_TRUE(game.Engine().Find("Plank")->GetComponent<engine::BoxCollider2D>()->IsEnabled()) << liquid;
    }
}

}  // namespace

namespace {

// A bar turning counter-clockwise a quarter turn every 2 s, a ball resting near its right end.
std::string TurningBar(float endZ) {
    // The doubled braces are literal braces to fmt; the single pair takes the end angle. The text
    // ends in a comma so that the ball can follow it in the object list.
    return fmt::format(R"({{"name": "Bar", "components": [
          {{"type": "Rigidbody2D", "bodyType": "Kinematic"}}, {{"type": "BoxCollider2D", "size": [3, 0.2]}},
          {{"type": "RotatingObstacle", "endValue": [0, 0, {}], "duration": 2, "loopType": "Incremental", "ease": "Linear"}}]}},)",
                       endZ) +
           BallAt("B", "Acid", 1.2f, 0.31f);
}

TEST(RotatingObstacleTest, ABallOnATurningBarIsCarriedAsByAMovingSolid) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, TurningBar(90.0f)));
    auto& ball = *gametest::BallNamed(game, "B");
    game.RunFrames(18);  // 0.3 s: the end has risen by about 0.28
    // The bar's surface under the ball moves up at about 0.94 units/s (0.785 rad/s at 1.2 units).
    EXPECT_GT(ball.GetTransform().GetPosition().y, 0.45f);
    // The bound is under half the surface speed, which leaves room for the ball to slip or lag. A
    // bar that merely changed its angle without passing on its motion would leave the ball slower
    // than this.
    EXPECT_GT(ball.Rb().GetVelocity().y, 0.4f);
    const float angle = game.Engine().Find("Bar")->GetTransform().GetEulerAngles().z;
    // 45 degrees per second for 0.3 s gives 13.5; the tolerance of 1.5 degrees is two frames of
    // turning at 0.75 each.
    EXPECT_NEAR(angle, 13.5f, 1.5f);
}

TEST(RotatingObstacleTest, TurnsForeverAndItsTweenDiesWithIt) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, TurningBar(-360.0f)));
    game.RunFrames(2);
    auto& tweens = engine::Tweens::Of(game.Engine());
    // The baseline is taken once the tween is running, and later counts are compared with it, so
    // other tweens in the scene do not matter.
    const int running = tweens.ActiveCount();
    game.RunFrames(300);  // two and a half loops
    // An unchanged count after 5 s means that the loop neither ended nor left an extra tween
    // behind at each repeat.
    EXPECT_EQ(tweens.ActiveCount(), running);
    game.Engine().Destroy(game.Engine().Find("Bar"));
    game.RunFrames(2);
    EXPECT_EQ(tweens.ActiveCount(), running - 1);
}

}  // namespace
