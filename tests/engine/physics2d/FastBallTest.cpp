/*
 * Sends balls at thin colliders, at speeds that can carry them right across in a single step, and
 * checks after each frame that their centres are still on the side they came from. The first test
 * builds a new engine for each mix of target, speed and angle, so no case inherits bodies from
 * another. The second runs a bouncing and a falling ball together in the fixture's engine, which
 * is why AddTarget takes the engine as a parameter.
 */
#include "PhysicsWorld.h"

#include "engine/physics2d/PhysicsMaterial2D.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;
using namespace physicstest;

namespace {

using FastBalls = PhysicsWorld;

enum class Target { DrawnLine, ThinWall };

// A drawn line or a thin wall along y = 0, 20 units wide.
void AddTarget(Engine& e, Target target, float y = 0.0f) {
    GameObject& o = e.CreateObject(target == Target::DrawnLine ? "Line" : "Wall");
    o.GetTransform().SetPosition({0.0f, y, 0.0f});
    if (target == Target::DrawnLine) {
        std::vector<Vec2> points;
        // 20 / 0.15 is 133.3, so this gives 134 points and the line ends near x = 9.95, not 10.
        for (float x = -10.0f; x <= 10.0f; x += 0.15f) points.push_back({x, 0.0f});
        o.AddComponent<EdgeCollider2D>().SetPoints(points);
    } else {
        o.AddComponent<BoxCollider2D>().SetSize({20.0f, 0.1f});
    }
}

TEST_F(FastBalls, NeverPassThroughALineOrAWallAtAnySpeed) {
    // Up to 100 units a second, Box2D's own limit (2 units a step); head on and glancing.
    for (const Target target : {Target::DrawnLine, Target::ThinWall}) {
        for (const float speed : {8.0f, 15.0f, 30.0f, 60.0f, 100.0f}) {
            for (const float degrees : {90.0f, 30.0f}) {
                auto owner = std::make_unique<Engine>();
                Engine& world = *owner;
                world.AddSubsystem<Physics2D>(world);
                AddTarget(world, target);
                GameObject& ball = world.CreateObject("Ball");
                // At 100 units a second head on, one step of 1/60 s covers 1.67 units: from 1.37
                // the centre would land at -0.30, wholly below the line or the wall without
                // touching either on the way.
                ball.GetTransform().SetPosition({0.0f, 1.37f, 0.0f});
                auto& rb = ball.AddComponent<Rigidbody2D>();
                ball.AddComponent<CircleCollider2D>().SetRadius(0.2f);
                rb.SetGravityScale(0.0f);
                const float a = degrees * kDeg2Rad;
                rb.SetVelocity({speed * std::cos(a), -speed * std::sin(a)});
                const std::string what = fmt::format("{} at {} units/s, {} degrees", target == Target::DrawnLine ? "line" : "wall", speed, degrees);
                for (int frame = 0; frame < 30; ++frame) {
                    world.RunFrame();
                    const Vec2 p = rb.GetPosition();
                    // Must come before the height check, since a ball beyond the end may drop
                    // below 0 rightly. At 100 units a second and 30 degrees that takes about 7
                    // steps.
                    if (std::fabs(p.x) > 9.5f) break;  // past the end
                    ASSERT_GT(p.y, 0.0f) << what << ", frame " << frame;
                }
            }
        }
    }
}

TEST_F(FastBalls, ABouncyBallStaysBetweenTwoLinesAndALongFallLandsOnOne) {
    AddTarget(e, Target::DrawnLine, 0.0f);
    AddTarget(e, Target::DrawnLine, 2.0f);
    GameObject& bouncy = Ball("Bouncy", {0.0f, 1.0f});
    auto spring = std::make_shared<PhysicsMaterial2D>();
    spring->bounciness = 1.0f;
    spring->friction = 0.0f;
    bouncy.GetComponent<CircleCollider2D>()->SetSharedMaterial(spring);
    auto& bouncyBody = *bouncy.GetComponent<Rigidbody2D>();
    bouncyBody.SetGravityScale(0.0f);
    // 1.33 units a step in a gap that leaves the centre 1.6. The sideways drift is about 5 units
    // in 600 frames, well short of the line's end.
    bouncyBody.SetVelocity({0.5f, 80.0f});
    // Dropped from 300 units up: it meets the lower line at about 75 units a second.
    Ball("Faller", {4.0f, 300.0f});
    auto& faller = *e.Find("Faller")->GetComponent<Rigidbody2D>();
    for (int frame = 0; frame < 600; ++frame) {
        e.RunFrame();
        const float y = bouncyBody.GetPosition().y;
        ASSERT_TRUE(y > 0.0f && y < 2.0f) << "frame " << frame << ": " << y;
        ASSERT_GT(faller.GetPosition().y, 0.0f) << "frame " << frame;
    }
    EXPECT_NEAR(faller.GetPosition().y, 2.2f, 0.05f) << "came to rest on the upper line";
}

}  // namespace
