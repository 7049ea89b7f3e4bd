/*
 * Checks 3D raycasts against two boxes in a row on the z axis, plus one body made of two
 * colliders. The tests vary the range, layer mask, direction, enabled state and scale, and expect
 * each change to count in the very next ray, since none of them runs a frame. Distances are
 * measured to the face the ray enters, not to the object's centre.
 */
#include "World3D.h"

using namespace engine;
using namespace physics3dtest;

namespace {

// The unit boxes have their faces towards the origin at z = 4.5 and z = 9.5. "Far" goes on layer 8
// while "Near" keeps layer 0, so a mask can pick either one.
class Rays : public World3D {
protected:
    void SetUp() override {
        near_ = &Box("Near", {0, 0, 5}, {1, 1, 1});
        far_ = &Box("Far", {0, 0, 10}, {1, 1, 1});
        far_->SetLayer(8);
    }
    // The engine in the base class owns both objects; these are only borrowed for the length of a
    // test.
    GameObject* near_ = nullptr;
    GameObject* far_ = nullptr;
};

TEST_F(Rays, NearestHitWithinDistanceAndMask) {
    struct Case {
        const char* what;
        float maxDistance;
        std::uint32_t mask;
        const char* expected;  // nullptr: no hit
        float distance;
    };
    // Each limit lies just to one side of a face: 4.4 and 4.6 around 4.5, and 9.0 short of 9.5.
    const Case cases[] = {
        {"nearest of two", Physics3D::kInfinity, Physics3D::kAllLayers, "Near", 4.5f},
        {"max distance short of the near face", 4.4f, Physics3D::kAllLayers, nullptr, 0.0f},
        {"max distance just reaching it", 4.6f, Physics3D::kAllLayers, "Near", 4.5f},
        {"mask without the near box's layer", Physics3D::kInfinity, 1u << 8, "Far", 9.5f},
        {"mask with neither layer", Physics3D::kInfinity, 1u << 3, nullptr, 0.0f},
        {"far box out of reach", 9.0f, 1u << 8, nullptr, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The direction has length 2 on purpose. Distances and the limit must still be in world
        // units: were the limit scaled by it, 4.4 would reach 8.8 and hit the near box.
        const RaycastHit3D hit = physics.Raycast({0, 0, 0}, {0, 0, 2}, c.maxDistance, c.mask);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit.collider->GetGameObject().GetName(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-4f);
        EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
        // Neither box has a body, so the hit's body handle stays empty.
        EXPECT_FALSE(hit.rigidbody);
    }
}

TEST_F(Rays, AllHitsNearestFirstOncePerCollider) {
    std::vector<RaycastHit3D> hits;
    // Coming from z = 20, the ray enters "Far" at z = 10.5 and "Near" at z = 5.5, distances 9.5
    // and 14.5. It also leaves through a second face of each box, which must not add another hit.
    ASSERT_EQ(physics.RaycastAll({0, 0, 20}, {0, 0, -1}, hits), 2);
    EXPECT_EQ(hits[0].collider->GetGameObject().GetName(), "Far");
    EXPECT_EQ(hits[1].collider->GetGameObject().GetName(), "Near");
    EXPECT_NEAR(hits[1].distance, 14.5f, 1e-4f);
    EXPECT_EQ(physics.RaycastAll({0, 0, 20}, {0, 0, -1}, hits, Physics3D::kInfinity, 1u), 1);
    // This differs from the 2D Raycast, where a zero direction is a point test.
    EXPECT_EQ(physics.RaycastAll({0, 0, 20}, {0, 0, 0}, hits), 0) << "a zero direction sees nothing";
}

TEST_F(Rays, QueriesSkipWhatIsOffAndSeeTriggersAndScale) {
    near_->GetComponent<BoxCollider3D>()->SetEnabled(false);
    EXPECT_EQ(physics.Raycast({0, 0, 0}, {0, 0, 1}).collider->GetGameObject().GetName(), "Far");
    near_->GetComponent<BoxCollider3D>()->SetEnabled(true);
    near_->GetComponent<BoxCollider3D>()->SetTrigger(true);
    EXPECT_EQ(physics.Raycast({0, 0, 0}, {0, 0, 1}).collider->GetGameObject().GetName(), "Near");
    // A ray at x = 0.8 misses the unit boxes and hits the near one scaled twice as wide.
    EXPECT_FALSE(physics.Raycast({0.8f, 0, 0}, {0, 0, 1}));
    // Doubling the width moves the box's side from x = 0.5 to x = 1, which now covers 0.8.
    near_->GetTransform().SetLocalScale({2, 1, 1});
    EXPECT_EQ(physics.Raycast({0.8f, 0, 0}, {0, 0, 1}).collider->GetGameObject().GetName(), "Near");
}

TEST_F(Rays, HitNamesThePartOfABodyItMet) {
    GameObject& dumbbell = e.CreateObject("Dumbbell");
    dumbbell.GetTransform().SetPosition({0, 5, 0});
    auto& box = dumbbell.AddComponent<BoxCollider3D>();
    auto& ball = dumbbell.AddComponent<SphereCollider3D>();
    ball.SetCenter({3, 0, 0});
    // The body is added after both colliders and has to gather the ones already on the object.
    auto& rb = dumbbell.AddComponent<Rigidbody3D>();
    rb.SetUseGravity(false);
    EXPECT_EQ(rb.GetColliderCount(), 2);
    const RaycastHit3D onBall = physics.Raycast({3, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(onBall);
    EXPECT_EQ(onBall.collider.Get(), &ball);
    EXPECT_EQ(onBall.rigidbody.Get(), &rb);
    // The ball's centre is at (3, 5, 0) through its offset, so its top is at y = 5.5.
    EXPECT_NEAR(onBall.point.y, 5.5f, 1e-4f);
    const RaycastHit3D onBox = physics.Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(onBox);
    EXPECT_EQ(onBox.collider.Get(), &box);
}

}  // namespace
