#include "PhysicsWorld.h"

#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using namespace physicstest;

namespace {

class MovingBodies : public PhysicsWorld {
protected:
    MovingBodies() { e.AddSubsystem<Tweens>(e); }

    // A 5-unit bar turning about its centre, with a kinematic body or with no body of its own.
    GameObject& Bar(bool kinematicBody) {
        GameObject& bar = Box("Bar", {0.0f, 0.0f}, {5.0f, 0.2f});
        if (kinematicBody) bar.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
        bar.GetComponent<BoxCollider2D>()->SetSharedMaterial(Grippy());
        return bar;
    }
    // A ball that neither rolls nor slips below 45 degrees, so on a carrying bar it keeps its place.
    GameObject& StickyBall(Vec2 at) {
        GameObject& ball = Ball("Ball", at);
        ball.GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
        ball.GetComponent<CircleCollider2D>()->SetSharedMaterial(Grippy());
        return ball;
    }
    static std::shared_ptr<PhysicsMaterial2D> Grippy() {
        auto m = std::make_shared<PhysicsMaterial2D>();
        m->friction = 1.5f;
        return m;
    }
    // The ball's centre in the frame of the bar as drawn (the bar's transform).
    static Vec3 InBarFrame(const GameObject& bar, const GameObject& ball) {
        return bar.GetTransform().InverseTransformPoint(ball.GetTransform().GetPosition());
    }
};

class BarKinds : public MovingBodies, public ::testing::WithParamInterface<bool> {};

TEST_P(BarKinds, ABallOnABarATweenTurnsIsCarriedRoundWithoutSlippingOrBouncing) {
    GameObject& bar = Bar(GetParam());
    GameObject& ball = StickyBall({1.5f, 0.3f});
    Log(ball);
    RunSeconds(1.0f);  // settled, asleep on the bar
    const Vec3 start = InBarFrame(bar, ball);
    ASSERT_NEAR(start.y, 0.3f, 0.02f);
    journal.clear();

    // 90 degrees a second for 4/9 s: 40 degrees, the right end going up.
    tween::DoRotate(bar.GetTransform(), {0.0f, 0.0f, 40.0f}, 4.0f / 9.0f).SetEase(Ease::Linear);
    float lowest = start.y, highest = start.y, furthest = 0.0f;
    for (int frame = 0; frame < 27; ++frame) {
        e.RunFrame();
        const Vec3 local = InBarFrame(bar, ball);
        lowest = std::min(lowest, local.y);
        highest = std::max(highest, local.y);
        furthest = std::max(furthest, std::fabs(local.x - start.x));
        if (frame == 20) {
            // Moving with the bar's face: a quarter turn a second at its distance from the pivot.
            const Vec2 p = ball.GetTransform().GetPosition().XY();
            EXPECT_NEAR(ball.GetComponent<Rigidbody2D>()->GetVelocity().Length(), 0.5f * kPi * p.Length(), 0.15f);
        }
    }
    EXPECT_NEAR(bar.GetTransform().GetRotation().ZAngle(), 40.0f, 1e-3f);
    // Carried: the ball rose with the bar and kept its place on it, resting on
    // its face throughout. The body follows the drawn bar a frame or two
    // behind (3 degrees at most), which is all the sinking allowed here.
    EXPECT_GT(ball.GetTransform().GetPosition().y, 0.9f);
    EXPECT_LT(furthest, 0.2f) << "slid along the bar";
    EXPECT_GT(lowest, 0.3f - 0.09f) << "sank into the bar";
    EXPECT_LT(highest, 0.3f + 0.02f) << "hopped off the bar";
    EXPECT_TRUE(Only("CollisionExit").empty()) << "lost its contact";
    EXPECT_EQ(Only("CollisionStay", "Ball").size(), 22u) << "touching in every step of the turn";
}

INSTANTIATE_TEST_SUITE_P(KinematicBodyOrNone, BarKinds, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "KinematicBody" : "NoBody"; });

TEST_F(MovingBodies, AFastTurnSweepsABallAlongWithoutLettingItThrough) {
    // A quarter turn in a quarter second sweeps the bar's face at 12 units a
    // second into a ball just below it: the ball is pushed ahead of the bar
    // until it slides off the end, never passed.
    GameObject& bar = Bar(true);
    auto& barBody = *bar.GetComponent<Rigidbody2D>();
    GameObject& ball = Ball("Ball", {2.0f, -0.31f});
    auto& ballBody = *ball.GetComponent<Rigidbody2D>();
    ballBody.SetGravityScale(0.0f);
    tween::DoRotate(bar.GetTransform(), {0.0f, 0.0f, -90.0f}, 0.25f).SetEase(Ease::Linear);
    int framesOnTheBar = 0;
    for (int frame = 0; frame < 20; ++frame) {
        e.RunFrame();
        // In the frame of the bar's body, which the drawn bar leads by a frame or two.
        const Quat turn = Quat::Euler(0.0f, 0.0f, -barBody.GetRotation());
        const Vec3 local = turn * Vec3(ballBody.GetPosition());
        if (std::fabs(local.x) > 2.5f + 0.2f) continue;
        ++framesOnTheBar;
        EXPECT_LT(local.y, -0.29f) << "frame " << frame;
    }
    EXPECT_GT(framesOnTheBar, 6);
    EXPECT_LT(ballBody.GetVelocity().y, -10.0f) << "swept along at the bar's speed";
}

TEST_F(MovingBodies, MovePositionAndMoveRotationInOneStepReachBothTargetsInEitherOrderAndStop) {
    for (const bool rotationFirst : {false, true}) {
        SCOPED_TRACE(rotationFirst ? "MoveRotation, then MovePosition" : "MovePosition, then MoveRotation");
        GameObject& bar = Bar(true);
        auto& rb = *bar.GetComponent<Rigidbody2D>();
        if (rotationFirst) rb.MoveRotation(30.0f);
        rb.MovePosition({0.5f, 0.25f});
        if (!rotationFirst) rb.MoveRotation(30.0f);
        EXPECT_EQ(rb.GetPosition(), (Vec2{0.0f, 0.0f})) << "not before the step";
        e.RunFrames(2);  // the first frame has a step
        EXPECT_EQ(rb.GetPosition(), (Vec2{0.5f, 0.25f}));
        EXPECT_NEAR(rb.GetRotation(), 30.0f, 1e-4f);
        EXPECT_EQ(bar.GetTransform().GetPosition().XY(), (Vec2{0.5f, 0.25f}));
        EXPECT_NEAR(bar.GetTransform().GetEulerAngles().z, 30.0f, 1e-3f);
        EXPECT_EQ(rb.GetVelocity(), (Vec2{0.0f, 0.0f}));
        EXPECT_EQ(rb.GetAngularVelocity(), 0.0f);
        e.Destroy(&bar);
        e.RunFrame();
    }
}

TEST_F(MovingBodies, ATweenOnADynamicBodyOrATeleportOfAKinematicOneMovesItAtOnce) {
    GameObject& ball = Ball("Ball", {0.0f, 0.0f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetGravityScale(0.0f);
    tween::DoMoveX(ball.GetTransform(), 3.0f, 1.0f).SetEase(Ease::Linear);
    e.RunFrame();  // the tween writes after the frame's step
    EXPECT_FLOAT_EQ(rb.GetPosition().x, 3.0f / 60.0f) << "the body is where the tween put it";

    GameObject& bar = Bar(true);
    bar.GetTransform().SetPosition({0.0f, -4.0f});
    EXPECT_EQ(bar.GetComponent<Rigidbody2D>()->GetPosition(), (Vec2{0.0f, -4.0f}));
}

}  // namespace
