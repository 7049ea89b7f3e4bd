// Nothing sinks: whatever meets a ball, at whatever speed the game gives it,
// the ball's centre stays at least three quarters of its radius from the
// surface after every physics step, and on the side it came from.

#include "PhysicsWorld.h"
#include "SurfaceGeometry.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace engine;
using namespace physicstest;

namespace {

constexpr float kRadius = 0.2f;
constexpr float kClosest = 0.75f * kRadius;

// Calls `check` before every physics step, so it sees where the last one left things.
class StepProbe : public Component {
public:
    std::function<void()> check;
    void FixedUpdate() override {
        if (check) check();
    }
};

enum class Target { DrawnLine, Wall };

struct Throw {
    Target target;
    float speed;
    float degrees;  // between the path and the surface: 90 head on
    bool fromBelow;
};

std::string Describe(const Throw& t) {
    return fmt::format("{} at {} units/s, {} degrees, from {}", t.target == Target::DrawnLine ? "drawn line" : "wall", t.speed,
                       t.degrees, t.fromBelow ? "below" : "above");
}

TEST(Sinking, ABallThrownAtALineOrAWallStaysThreeQuartersOfItsRadiusAwayAndOnItsSide) {
    // Along y = 0, 20 units wide; the ball starts 1.37 units off it.
    const std::vector<Vec2> line = DrawnPoints({-10.0f, 0.0f}, {10.0f, 0.0f});
    const Vec2 wallSize{20.0f, 0.1f};
    for (const Target target : {Target::DrawnLine, Target::Wall}) {
        for (const float speed : {2.0f, 3.0f, 5.0f, 8.0f, 12.0f, 20.0f, 40.0f, 70.0f, 100.0f}) {
            for (const float degrees : {90.0f, 45.0f, 20.0f}) {
                for (const bool fromBelow : {false, true}) {
                    const Throw t{target, speed, degrees, fromBelow};
                    Engine world;
                    engine::data::InstallLoaders(world, BRIMFUL_ASSETS_DIR);
                    auto& physics = world.AddSubsystem<Physics2D>(world);
                    GameObject& surface = world.CreateObject("Surface");
                    if (target == Target::DrawnLine) surface.AddComponent<EdgeCollider2D>().SetPoints(line);
                    else surface.AddComponent<BoxCollider2D>().SetSize(wallSize);
                    const float side = fromBelow ? -1.0f : 1.0f;
                  for (const float off : {1.37f, 1.41f, 1.45f, 1.49f, 1.53f}) {  // the step meets it at every phase
                    GameObject& ball = world.CreateObject("Ball");
                    ball.GetTransform().SetPosition({-3.0f, side * off});
                    auto& rb = ball.AddComponent<Rigidbody2D>();
                    ball.AddComponent<CircleCollider2D>().SetRadius(kRadius);
                    rb.SetGravityScale(0.0f);
                    const float a = degrees * kDeg2Rad;
                    rb.SetVelocity({speed * std::cos(a), -side * speed * std::sin(a)});
                    float closest = 1e9f;
                    for (int step = 0; step < 60; ++step) {
                        physics.Step();
                        const Vec2 p = rb.GetPosition();
                        if (std::fabs(p.x) > 9.0f) break;  // past the end
                        ASSERT_GT(side * p.y, 0.0f) << Describe(t) << ": through it at step " << step;
                        const float d = target == Target::DrawnLine ? DistanceToPolyline(p, line)
                                                                    : DistanceToBox(p, {0.0f, 0.0f}, wallSize, 0.0f) + 0.5f * wallSize.y;
                        closest = std::min(closest, d);
                    }
                    EXPECT_GE(closest, kClosest) << Describe(t) << ", starting " << off << " away";
                    world.Destroy(ball);
                    world.RunFrame();
                  }
                }
            }
        }
    }
}

class MovingBars : public PhysicsWorld {
protected:
    MovingBars() { e.AddSubsystem<Tweens>(e); }

    static constexpr Vec2 kBarSize{5.0f, 0.2f};

    GameObject& KinematicBar(Vec2 at) {
        GameObject& bar = Box("Bar", at, kBarSize);
        bar.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        return bar;
    }
    // Before every step: how near the ball's centre came to the bar's body,
    // and whether it ever stood on the other side of the bar's face.
    void Watch(GameObject& bar, Rigidbody2D& ball, float side) {
        closest = 1e9f;
        crossed = false;
        probeObject = &e.CreateObject("Probe");
        auto& probe = probeObject->AddComponent<StepProbe>();
        auto& barBody = *bar.GetComponent<Rigidbody2D>();
        probe.check = [this, &barBody, &ball, side] {
            const Vec2 centre = barBody.GetPosition();
            const float degrees = barBody.GetRotation();
            const Vec2 p = ball.GetPosition();
            const float a = -degrees * kDeg2Rad;
            const Vec2 d = p - centre;
            const Vec2 local{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
            if (std::fabs(local.x) > 0.5f * kBarSize.x) return;  // off the end: free to go round
            closest = std::min(closest, DistanceToBox(p, centre, kBarSize, degrees));
            if (side * local.y < 0.0f) crossed = true;
        };
    }
    // Clears the stage for the next case.
    void Clear(GameObject& bar, GameObject& ball) {
        e.Destroy(*probeObject);
        e.Destroy(bar);
        e.Destroy(ball);
        e.RunFrame();
    }
    float closest = 1e9f;
    bool crossed = false;
    GameObject* probeObject = nullptr;
};

TEST_F(MovingBars, ABarRisingIntoAFallingBallNeitherSinksItNorLetsItThrough) {
    for (const float barSpeed : {2.0f, 4.0f, 8.0f, 12.0f}) {
        for (const float drop : {0.5f, 3.0f}) {
            SCOPED_TRACE(fmt::format("bar rising at {} units/s, ball dropped from {} above it", barSpeed, drop));
            GameObject& bar = KinematicBar({0.0f, 0.0f});
            GameObject& ball = Ball("Ball", {0.7f, drop + 0.1f + kRadius});
            Watch(bar, *ball.GetComponent<Rigidbody2D>(), 1.0f);
            tween::DoMoveY(bar.GetTransform(), 2.0f * barSpeed, 2.0f).SetEase(Ease::Linear);
            RunSeconds(2.2f);
            EXPECT_FALSE(crossed) << "through the bar";
            EXPECT_GE(closest, kClosest) << "sank into the bar";
            EXPECT_GT(ball.GetTransform().GetPosition().y, 2.0f * barSpeed) << "carried up";
            Clear(bar, ball);
        }
    }
}

TEST_F(MovingBars, ABarTurningIntoABallPushesItWithoutSinkingItOrLettingItThrough) {
    for (const float degreesPerSecond : {90.0f, 180.0f, 360.0f}) {
        for (const bool fromBelow : {false, true}) {
            SCOPED_TRACE(fmt::format("bar turning {} degrees/s {} the ball", degreesPerSecond, fromBelow ? "up into" : "down onto"));
            // The bar's right half sweeps up into a ball resting above it, or down onto one floating below it.
            const float side = fromBelow ? 1.0f : -1.0f;
            GameObject& bar = KinematicBar({0.0f, 0.0f});
            GameObject& ball = Ball("Ball", {2.0f, side * (0.1f + kRadius + 0.01f)});
            auto& rb = *ball.GetComponent<Rigidbody2D>();
            if (!fromBelow) rb.SetGravityScale(0.0f);
            Watch(bar, rb, side);
            const float seconds = 90.0f / degreesPerSecond;  // a quarter turn
            tween::DoRotate(bar.GetTransform(), {0.0f, 0.0f, side * degreesPerSecond * seconds}, seconds, RotateMode::FastBeyond360).SetEase(Ease::Linear);
            RunSeconds(seconds + 0.2f);
            EXPECT_FALSE(crossed) << "through the bar";
            EXPECT_GE(closest, kClosest) << "sank into the bar";
            Clear(bar, ball);
        }
    }
}

}  // namespace
