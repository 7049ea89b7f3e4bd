/*
 * Exercises the life of a 3D rigid body: falling and resting, keeping a velocity, sleeping and
 * waking, being kinematic, and leaving the world by destruction. Each test places shapes through
 * the World3D fixture, runs simulated time at 60 frames a second, and then reads the transform,
 * the body or a raycast. Changes made through the transform, the active flag or Destroy are
 * expected to reach the physics world before the next step, so several tests query without running
 * a frame first.
 */
#include "World3D.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics3d/Physics3DTypes.h"

using namespace engine;
using namespace physics3dtest;

namespace {

using Bodies = World3D;

TEST_F(Bodies, SphereFallsOntoABoxAndRests) {
    Box("Ground", {0, 0, 0}, {10, 1, 10});
    GameObject& ball = Ball("Ball", {0, 3, 0});
    // In half a second of free fall the ball drops about 1.2 units, to roughly y = 1.8. It needs 2
    // units to touch the box, so it is still in the air.
    RunSeconds(0.5f);
    const float falling = ball.GetTransform().GetPosition().y;
    EXPECT_LT(falling, 3.0f);
    EXPECT_GT(falling, 1.0f);
    RunSeconds(3.0f);
    const Vec3 p = ball.GetTransform().GetPosition();
    // The resting height is the box's half height plus the ball's radius: 0.5 + 0.5 = 1.
    EXPECT_NEAR(p.y, 1.0f, 0.05f) << "on the box's top face at 0.5";
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.z, 0.0f, 1e-3f);
    EXPECT_LT(ball.GetComponent<Rigidbody3D>()->GetVelocity().Length(), 0.05f);
}

TEST_F(Bodies, VelocitySetIsReadBackAndMovesTheBody) {
    GameObject& ball = Ball("Ball", {0, 0, 0});
    auto& rb = *ball.GetComponent<Rigidbody3D>();
    rb.SetUseGravity(false);
    rb.SetVelocity({1.0f, 2.0f, -3.0f});
    EXPECT_EQ(rb.GetVelocity(), (Vec3{1.0f, 2.0f, -3.0f}));
    RunSeconds(1.0f);  // 50 steps
    EXPECT_EQ(rb.GetVelocity(), (Vec3{1.0f, 2.0f, -3.0f})) << "no gravity, no drag";
    const Vec3 p = ball.GetTransform().GetPosition();
    EXPECT_NEAR(p.x, 1.0f, 1e-3f);
    EXPECT_NEAR(p.y, 2.0f, 1e-3f);
    EXPECT_NEAR(p.z, -3.0f, 1e-3f);

    rb.SetUseGravity(true);
    rb.SetVelocity({});
    RunSeconds(1.0f);
    // Starting from rest, 50 steps of 0.02 s add up to 9.81. The tolerance also pins the step
    // count, since one step more or less would shift the speed by about 0.2.
    EXPECT_NEAR(rb.GetVelocity().y, -9.81f, 1e-3f);
}

TEST_F(Bodies, VelocitySetOnAnInactiveObjectIsKeptUntilItJoins) {
    GameObject& ball = Ball("Ball", {0, 0, 0});
    ball.SetActive(false);
    auto& rb = *ball.GetComponent<Rigidbody3D>();
    rb.SetUseGravity(false);
    // The body is not being simulated here, so the component has to hold the value and hand it
    // over when the object becomes active.
    rb.SetVelocity({0, 0, 5.0f});
    RunSeconds(1.0f);
    EXPECT_EQ(ball.GetTransform().GetPosition(), (Vec3{0, 0, 0})) << "not simulated while inactive";
    ball.SetActive(true);
    EXPECT_EQ(rb.GetVelocity(), (Vec3{0, 0, 5.0f}));
    RunSeconds(1.0f);
    EXPECT_NEAR(ball.GetTransform().GetPosition().z, 5.0f, 1e-3f);
}

TEST_F(Bodies, WritingTheTransformMovesASleepingBodyAtOnce) {
    Box("Ground", {0, 0, 0}, {10, 1, 10});
    GameObject& ball = Ball("Ball", {0, 1, 0});
    auto& rb = *ball.GetComponent<Rigidbody3D>();
    // Long enough to land, settle and fall asleep; the rest of the test depends on the body really
    // sleeping.
    RunSeconds(4.0f);
    ASSERT_TRUE(rb.IsSleeping());
    // The write has to wake the body as well as move it. Left asleep, it would hang at y = 4
    // instead of falling.
    ball.GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
    EXPECT_FALSE(rb.IsSleeping());
    // The ground reaches to x = 5, so with the ball still at its old place this ray would hit
    // "Ground" instead.
    const RaycastHit3D hit = physics.Raycast({3.0f, 10.0f, 0.0f}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "Ball") << "queries see the new place before any step";
    RunSeconds(0.2f);
    EXPECT_LT(ball.GetTransform().GetPosition().y, 4.0f) << "falls from there";
}

TEST_F(Bodies, KinematicBodyStaysWhereItsTransformPutsIt) {
    GameObject& ball = Ball("Ball", {0, 5, 0});
    auto& rb = *ball.GetComponent<Rigidbody3D>();
    rb.SetKinematic(true);
    RunSeconds(1.0f);
    EXPECT_EQ(ball.GetTransform().GetPosition(), (Vec3{0, 5, 0}));
    // Back to dynamic, the body falls about 1.2 units in half a second, which takes it below 4.
    rb.SetKinematic(false);
    RunSeconds(0.5f);
    EXPECT_LT(ball.GetTransform().GetPosition().y, 4.0f);
}

TEST_F(Bodies, DestroyedBodyLeavesTheWorldAtOnce) {
    Box("Ground", {0, 0, 0}, {10, 1, 10});
    GameObject& ball = Ball("Ball", {0, 5, 0});
    const Handle<GameObject> handle(ball);
    // A body and its collider count as one object, which is why destroying the ball lowers the
    // count by exactly one.
    const int before = physics.ObjectCount();
    ASSERT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}).collider->GetGameObject().GetName() == "Ball");
    e.Destroy(&ball);
    EXPECT_EQ(physics.ObjectCount(), before - 1) << "the body is gone, its collider with it";
    EXPECT_TRUE(handle) << "the object itself lives to the end of the frame";
    const RaycastHit3D hit = physics.Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "Ground");
    // The end of the frame is when the object itself goes, and the handle then turns false instead
    // of dangling.
    e.RunFrame();
    EXPECT_FALSE(handle);
}

TEST_F(Bodies, RemovingTheBodyLeavesItsColliderAsAStaticShape) {
    Box("Ground", {0, 0, 0}, {10, 1, 10});
    GameObject& ball = Ball("Ball", {0, 5, 0});
    // Only the component is destroyed. The sphere has to stay in the world without a body, so the
    // ray below still finds it.
    e.Destroy(*ball.GetComponent<Rigidbody3D>());
    RunSeconds(1.0f);
    EXPECT_EQ(ball.GetTransform().GetPosition(), (Vec3{0, 5, 0})) << "no body: nothing moves it";
    EXPECT_TRUE(physics.Raycast({0, 10, 0}, {0, -1, 0}).collider->GetGameObject().GetName() == "Ball");
}

TEST_F(Bodies, SphereRestsOnAMeshSurface) {
    GameObject& floor = e.CreateObject("Floor");
    auto& mesh = floor.AddComponent<MeshCollider3D>();
    const std::vector<Vec3> vertices{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // Both triangles are wound so that their normals, taken as (b - a) x (c - a), point up towards
    // the ball. They share the diagonal through the origin, so the ball lands right on the seam.
    const std::vector<int> triangles{0, 2, 1, 0, 3, 2};
    mesh.SetMesh(vertices, triangles);
    ASSERT_TRUE(mesh.HasShape());
    GameObject& ball = Ball("Ball", {0, 2, 0});
    RunSeconds(3.0f);
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 0.5f, 0.05f);
}

TEST_F(Bodies, MeshWithNoAreaHasNoShapeUntilItGrows) {
    // A stroke's first strip: four vertices on one point, two empty triangles.
    GameObject& strip = e.CreateObject("Strip");
    auto& mesh = strip.AddComponent<MeshCollider3D>();
    std::vector<Vec3> vertices(4, Vec3{1, 1, 0});
    std::vector<int> triangles{0, 3, 1, 1, 3, 2};
    mesh.SetMesh(vertices, triangles);
    // A mesh without area is a normal state, not an error: it gives no shape, and rays pass
    // through the spot.
    EXPECT_FALSE(mesh.HasShape());
    EXPECT_FALSE(physics.Raycast({1, 1, -5}, {0, 0, 1}));
    // Grows by a pair to the right, and a triangle naming a missing vertex is left out.
    vertices.insert(vertices.end(), {Vec3{3, 0.5f, 0}, Vec3{3, 1.5f, 0}});
    // Of these three triangles only 3, 4, 5 has area: vertices 2 and 3 still coincide, and index 9
    // is past the six vertices. One bad triangle must not cost the mesh its shape.
    triangles.insert(triangles.end(), {2, 4, 3, 3, 4, 5, 0, 1, 9});
    mesh.SetMesh(vertices, triangles);
    EXPECT_TRUE(mesh.HasShape());
    // The remaining triangle widens from the point (1, 1) to x = 3, and at x = 2.5 it covers y
    // from 0.625 to 1.375, so the ray at y = 1 goes through it.
    const RaycastHit3D hit = physics.Raycast({2.5f, 1.0f, -5.0f}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
}

TEST_F(Bodies, RegisteredFieldsTravelWithCopies) {
    // Registration comes before Instantiate because the copy is expected to carry the registered
    // fields.
    RegisterPhysics3DTypes(e.GetTypes());
    ASSERT_NE(e.GetTypes().FindComponent("MeshCollider3D"), nullptr);
    GameObject& crate = Box("Crate", {0, 0, 0}, {2, 3, 4}, true);
    auto& rb = crate.AddComponent<Rigidbody3D>();
    rb.SetMass(7.0f);
    rb.SetUseGravity(false);
    GameObject& copy = e.Instantiate(crate, Vec3{5, 0, 0}, Quat{});
    EXPECT_EQ(copy.GetComponent<BoxCollider3D>()->GetSize(), (Vec3{2, 3, 4}));
    EXPECT_TRUE(copy.GetComponent<BoxCollider3D>()->IsTrigger());
    EXPECT_EQ(copy.GetComponent<Rigidbody3D>()->GetMass(), 7.0f);
    EXPECT_FALSE(copy.GetComponent<Rigidbody3D>()->GetUseGravity());
    // The copy's collider is in the world straight away, with no frame run in between.
    EXPECT_TRUE(copy.GetComponent<BoxCollider3D>()->IsInWorld());
}

}  // namespace
