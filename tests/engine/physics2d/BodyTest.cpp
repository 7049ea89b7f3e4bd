/*
 * Runs rigid bodies in a live engine and checks that transforms, bodies and colliders stay in
 * agreement. Data goes both ways: simulation steps write position and angle into the transform,
 * while a write to the transform or to a body setting has to reach the simulation and wake what is
 * asleep. The tests share a fixture that supplies the engine and the helpers for making balls and
 * boxes. Several first let a ball fall asleep and assert that it did, because a later check that
 * it is awake proves nothing otherwise. The last ones cover which body a collider belongs to and
 * what a copied object keeps.
 */
#include "PhysicsWorld.h"

#include "engine/physics2d/Physics2DTypes.h"

using namespace engine;
using namespace physicstest;

namespace {

using Bodies = PhysicsWorld;

TEST_F(Bodies, BallDroppedOnASlopeRollsOffItsLowEnd) {
    // A 6-unit plank tilted 20 degrees: its low end is on the right, near x = 2.8.
    Box("Slope", {0, 0}, {6.0f, 0.2f}, -20.0f);
    // The ball starts above the raised left half, so it has to roll across the middle of the plank
    // to reach the low end.
    GameObject& ball = Ball("Ball", {-1.5f, 2.0f});
    RunSeconds(4.0f);
    const Vec3 p = ball.GetTransform().GetPosition();
    EXPECT_GT(p.x, 3.0f) << "rolled past the low end";
    EXPECT_LT(p.y, -2.0f) << "and fell off it";
}

TEST_F(Bodies, StepsWriteXYAndAngleBackAndKeepZ) {
    GameObject& ball = Ball("Ball", {0, 5});
    // The height is given again together with z, since this call sets all three coordinates. The
    // 2D simulation knows nothing of z, so a write-back that built a fresh position would lose the
    // 3.5.
    ball.GetTransform().SetPosition({0.0f, 5.0f, 3.5f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetAngularVelocity(90.0f);
    e.RunFrames(6);  // five steps
    const Vec3 p = ball.GetTransform().GetPosition();
    EXPECT_FLOAT_EQ(p.z, 3.5f);
    EXPECT_LT(p.y, 5.0f);
    EXPECT_FLOAT_EQ(p.y, rb.GetPosition().y);
    EXPECT_NEAR(ball.GetTransform().GetRotation().ZAngle(), rb.GetRotation(), 1e-3f);
    EXPECT_GT(rb.GetRotation(), 0.0f);
}

TEST_F(Bodies, WritingTheTransformMovesTheBodyAtOnceAndWakesIt) {
    Box("Ground", {0, -0.1f}, {10.0f, 0.2f});
    GameObject& ball = Ball("Ball", {0, 0.2f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    RunSeconds(2.0f);
    ASSERT_TRUE(rb.IsSleeping());
    ball.GetTransform().SetPosition({2.0f, 3.0f, 0.0f});
    // No frame runs between the write and this check, so the body must take the new position
    // within the call itself.
    EXPECT_EQ(rb.GetPosition(), (Vec2{2.0f, 3.0f}));
    EXPECT_FALSE(rb.IsSleeping());
    e.RunFrames(12);
    EXPECT_LT(ball.GetTransform().GetPosition().y, 3.0f) << "falls from its new place";
}

TEST_F(Bodies, FlippingTheGravityScaleOfASleepingBallMovesIt) {
    Box("Ground", {0, -0.1f}, {10.0f, 0.2f});
    GameObject& ball = Ball("Ball", {0, 0.2f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    RunSeconds(2.0f);
    ASSERT_TRUE(rb.IsSleeping());
    const float restingY = ball.GetTransform().GetPosition().y;
    // Only the sign changes, with no push and no move. A sleeping body is left out of the
    // simulation, so unless the setter wakes it the ball would stay on the ground.
    rb.SetGravityScale(-rb.GetGravityScale());
    RunSeconds(0.5f);
    EXPECT_GT(ball.GetTransform().GetPosition().y, restingY + 0.5f);
}

// Box2D works out a body's mass from its shapes, so a body whose only collider is off could lose
// its mass. The three masses show that the one set by hand is kept.
TEST_F(Bodies, BodyWithItsColliderOffStillFallsAndTakesImpulses) {
    for (float mass : {1.0f, 2.0f, 0.25f}) {
        SCOPED_TRACE(mass);
        GameObject& ball = Ball("Ball", {0, 10});
        auto& rb = *ball.GetComponent<Rigidbody2D>();
        rb.SetMass(mass);
        ball.GetComponent<CircleCollider2D>()->SetEnabled(false);
        e.RunFrames(6);
        // Five steps cover 0.1 seconds, and free fall gives the same speed for each mass.
        EXPECT_NEAR(rb.GetVelocity().y, -9.81f * 0.1f, 1e-3f) << "five steps of free fall";
        rb.AddImpulse({1.0f, 0.0f});
        // An impulse changes speed by impulse over mass, so the mass of 0.25 gives 4 and the mass
        // of 2 gives 0.5.
        EXPECT_NEAR(rb.GetVelocity().x, 1.0f / mass, 1e-5f);
        EXPECT_FLOAT_EQ(rb.GetMass(), mass);
        e.Destroy(&ball);
        // A frame passes between destroying this ball and making the next, so one pass does not
        // start in the same frame as the last one's removal.
        e.RunFrame();
    }
}

TEST_F(Bodies, ShapesFollowTheWorldScaleWithoutChangingMass) {
    GameObject& ball = Ball("Ball", {1, 2}, 0.5f);
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    rb.SetGravityScale(0.0f);
    auto& circle = *ball.GetComponent<CircleCollider2D>();
    EXPECT_EQ(circle.GetBounds(), (Bounds2D{{0.5f, 1.5f}, {1.5f, 2.5f}})) << "exact, not Box2D's padded box";
    ball.GetTransform().SetLocalScale({2, 2, 1});
    // The scale of 2 turns the radius of 0.5 into 1 around the same centre, (1, 2).
    EXPECT_EQ(circle.GetBounds(), (Bounds2D{{0.0f, 1.0f}, {2.0f, 3.0f}}));
    // The point is 0.9 from the centre: outside the old radius, inside the new one.
    EXPECT_TRUE(circle.OverlapPoint({1.9f, 2.0f})) << "the shape grew too";
    // Doubling the radius makes the area four times as large. Had the mass followed it, this
    // impulse would give 0.75 and not 3.
    rb.AddImpulse({3.0f, 0.0f});
    EXPECT_NEAR(rb.GetVelocity().x, 3.0f, 1e-5f) << "mass stays 1";
}

TEST_F(Bodies, MovingOrRemovingAStaticColliderWakesWhatRestsOnIt) {
    GameObject& shelf = Box("Shelf", {0, -0.1f}, {2.0f, 0.2f});
    GameObject& ball = Ball("Ball", {0, 0.2f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    RunSeconds(2.0f);
    ASSERT_TRUE(rb.IsSleeping());
    // The shelf's top goes from 0 down to -0.4, which leaves the ball hanging above it. A ball
    // that rested at 0.2 therefore comes to rest at -0.2.
    shelf.GetTransform().SetPosition({0.0f, -0.5f, 0.0f});
    EXPECT_FALSE(rb.IsSleeping()) << "moved under the ball";
    RunSeconds(2.0f);
    ASSERT_TRUE(rb.IsSleeping());
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, -0.2f, 0.05f) << "came to rest on the lowered shelf";
    shelf.GetComponent<BoxCollider2D>()->SetEnabled(false);
    EXPECT_FALSE(rb.IsSleeping()) << "its support is gone";
    RunSeconds(0.5f);
    EXPECT_LT(ball.GetTransform().GetPosition().y, -1.0f);
}

// The body is on the parent and the collider on a child set off by one unit, so the collider has
// to look up the hierarchy for its body and keep the offset while that body falls.
TEST_F(Bodies, ColliderOnAChildRidesOnTheParentBody) {
    GameObject& ship = e.CreateObject("Ship");
    ship.GetTransform().SetPosition({0, 5, 0});
    auto& rb = ship.AddComponent<Rigidbody2D>();
    GameObject& hull = e.CreateObject("Hull", &ship.GetTransform());
    hull.GetTransform().SetLocalPosition({1, 0, 0});
    auto& box = hull.AddComponent<BoxCollider2D>();
    EXPECT_EQ(box.GetAttachedRigidbody(), &rb);
    e.RunFrames(12);
    EXPECT_LT(ship.GetTransform().GetPosition().y, 5.0f);
    EXPECT_TRUE(box.OverlapPoint(hull.GetTransform().GetPosition().XY())) << "the shape moved with the body";

    e.Destroy(rb);  // the collider stays behind as a static shape
    EXPECT_EQ(box.GetAttachedRigidbody(), nullptr);
    EXPECT_TRUE(box.IsInWorld());
    // The lookup uses the place the hull has fallen to, so the static shape must be put there and
    // not where the hull was made.
    EXPECT_TRUE(box.OverlapPoint(hull.GetTransform().GetPosition().XY()));
}

// The collider exists first as a static shape and has to be handed over when the body arrives; if
// it kept its old attachment it would stay behind as the crate falls.
TEST_F(Bodies, ABodyAddedAfterItsColliderCarriesIt) {
    GameObject& crate = e.CreateObject("Crate");
    crate.GetTransform().SetPosition({0, 5, 0});
    auto& box = crate.AddComponent<BoxCollider2D>();
    EXPECT_EQ(box.GetAttachedRigidbody(), nullptr);
    auto& rb = crate.AddComponent<Rigidbody2D>();
    EXPECT_EQ(box.GetAttachedRigidbody(), &rb);
    e.RunFrames(12);
    EXPECT_LT(crate.GetTransform().GetPosition().y, 5.0f);
}

}  // namespace

namespace {

TEST_F(Bodies, CopiesOfAnObjectCarryItsPhysicsFields) {
    // The physics types are registered before the copy is made, because the checks depend on their
    // registered fields being carried over.
    RegisterPhysics2DTypes(e.GetTypes());
    GameObject& original = Ball("Ball", {0, 5}, 0.3f);
    auto& rb = *original.GetComponent<Rigidbody2D>();
    rb.SetMass(2.0f);
    rb.SetGravityScale(0.0f);
    original.GetComponent<CircleCollider2D>()->SetTrigger(true);
    original.AddComponent<EdgeCollider2D>().SetPoints(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}});

    GameObject& copy = e.Instantiate(original, Vec3{3, 5, 0}, Quat::Identity());
    const auto& circle = *copy.GetComponent<CircleCollider2D>();
    EXPECT_FLOAT_EQ(circle.GetRadius(), 0.3f);
    EXPECT_TRUE(circle.IsTrigger());
    EXPECT_TRUE(circle.IsInWorld());
    EXPECT_EQ(circle.GetBounds(), (Bounds2D{{2.7f, 4.7f}, {3.3f, 5.3f}}));
    // Three points in a chain make two segments, so this shows that the whole list was copied.
    EXPECT_EQ(copy.GetComponent<EdgeCollider2D>()->GetEdgeCount(), 2);
    auto& copied = *copy.GetComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(copied.GetMass(), 2.0f);
    // The copied collider must find the body on its own object, not keep pointing at the
    // original's.
    EXPECT_EQ(circle.GetAttachedRigidbody(), &copied);
    copied.AddImpulse({1, 0});
    // An impulse of 1 on a mass of 2 gives 0.5, which shows that the copied mass reached the
    // simulation and not just the field.
    EXPECT_NEAR(copied.GetVelocity().x, 0.5f, 1e-5f);
}

}  // namespace
