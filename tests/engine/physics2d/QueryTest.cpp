/*
 * Checks the 2D physics queries from outside: camera rays that cross the plane, rays within the
 * plane, point overlaps, and the layer table that filters them all. Each test places boxes and
 * edges through the fixture, then queries at once without asking for a frame, so changes to
 * position, layer, enabled state and activity have to show up immediately. The recurring rule is
 * the order of hits: by distance along the ray, then by the order in which the colliders were
 * made.
 */
#include "PhysicsWorld.h"

using namespace engine;
using namespace physicstest;

namespace {

using Queries = PhysicsWorld;

// The main camera's ray through a finger at `p`: it looks down +z from z = -10.
constexpr Vec3 kForward{0, 0, 1};
// With the unit direction kForward, an object at depth z is met at distance z + 10: z = -1 gives
// 9, z = 50 gives 60.
Vec3 CameraRay(Vec2 p) { return {p.x, p.y, -10.0f}; }

// Flattens hits to names so that a whole result, order included, is compared in one assertion.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
    std::vector<std::string> out;
    for (const auto& h : hits) out.push_back(h.gameObject->GetName());
    return out;
}

// Five of the objects should survive the filters, at distances 9, 10, 10, 11 and 12. The two at 10
// are told apart only by which was made first.
TEST_F(Queries, HitsUnderTheFingerComeNearestFirstThenByCreationOrder) {
    const Vec2 finger{0.3f, 0.2f};
    auto at = [&](const char* name, float z) -> GameObject& {
        // Every box covers x and y from -1 to 1, so the finger is inside all of them and only
        // depth, layer and enabled state decide the result.
        GameObject& o = Box(name, {0, 0}, {2, 2});
        o.GetTransform().SetPosition({0, 0, z});
        return o;
    };
    at("Far", 2.0f);
    at("Earlier", 0.0f);
    at("Later", 0.0f);
    at("Near", -1.0f).GetComponent<BoxCollider2D>()->SetTrigger(true);  // triggers are hit too
    // At distance 8 this would come first if the mask were ignored.
    at("Hidden", -2.0f).SetLayer(physics.GetLayers().NameToLayer("UI"));
    // At distance 7 this would lead every unfiltered result, so it also proves that a disabled
    // collider is left out when no mask is given.
    at("Off", -3.0f).GetComponent<BoxCollider2D>()->SetEnabled(false);
    at("Beyond", 50.0f);
    Edge("Line", {{-2, 0.2f}, {2, 0.2f}});  // through the finger: edges have no width
    GameObject& ship = e.CreateObject("Ship");
    ship.GetTransform().SetPosition({0, 0, 1});
    ship.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    // The collider sits on a child while the body is on the parent. The hit then names the parent
    // as its gameObject, and the child is still reachable through the collider, as the checks on
    // hits[3] show.
    e.CreateObject("Hull", &ship.GetTransform()).AddComponent<BoxCollider2D>();

    const LayerMask everythingButUi = kAllLayers & ~physics.GetLayers().GetMask("UI");
    std::vector<RaycastHit2D> hits;
    // The limit of 20 drops "Beyond" at distance 60, and the mask drops "Hidden".
    EXPECT_EQ(physics.GetRayIntersectionAll(CameraRay(finger), kForward, hits, 20.0f, everythingButUi), 5);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"Near", "Earlier", "Later", "Ship", "Far"}))
        << "a child collider reports its body's object";
    for (const auto& h : hits) EXPECT_EQ(h.point, finger);
    EXPECT_FLOAT_EQ(hits.front().distance, 9.0f);
    EXPECT_EQ(hits[3].collider->GetGameObject().GetName(), "Hull");
    EXPECT_EQ(hits[3].rigidbody.Get(), ship.GetComponent<Rigidbody2D>());

    // The same vector is passed again and must be refilled, not appended to: with the old hits
    // kept, "Near" would still be at the front.
    physics.GetRayIntersectionAll(CameraRay(finger), kForward, hits);
    EXPECT_EQ(Names(hits).front(), "Hidden") << "no mask, no distance limit";
    EXPECT_EQ(Names(hits).back(), "Beyond");

    // With only the UI layer asked for, the nearer and farther boxes on other layers do not count,
    // and "Hidden" is found at distance 8.
    const RaycastHit2D nearest = physics.GetRayIntersection(CameraRay(finger), kForward, 20.0f,
                                                            physics.GetLayers().GetMask("UI"));
    ASSERT_TRUE(nearest);
    EXPECT_EQ(nearest.gameObject->GetName(), "Hidden");
    EXPECT_FALSE(physics.GetRayIntersection(CameraRay({5, 5}), kForward)) << "nothing there";
    EXPECT_EQ(physics.GetRayIntersectionAll(CameraRay(finger), kForward, hits, 20.0f, physics.GetLayers().GetMask("Draw Layer")), 0);
}

// All four boxes share one depth, so every distance ties. Sorting by when a collider last joined
// the world would give Second, Fourth, Third, First; the expected order is that of creation,
// whatever was switched off and on since.
TEST_F(Queries, EqualDistancesKeepTheOrderTheCollidersWereMadeIn) {
    GameObject& first = Box("First", {0, 0}, {2, 2});
    first.SetActive(false);  // joins the world last, but was made first
    Box("Second", {0, 0}, {2, 2});
    GameObject& third = Box("Third", {0, 0}, {2, 2});
    Box("Fourth", {0, 0}, {2, 2});
    auto& collider = *third.GetComponent<BoxCollider2D>();
    // Switching off and on again must not move "Third" behind "Fourth".
    collider.SetEnabled(false);
    collider.SetEnabled(true);
    first.SetActive(true);
    const std::vector<std::string> made{"First", "Second", "Third", "Fourth"};
    std::vector<RaycastHit2D> hits;
    physics.GetRayIntersectionAll(CameraRay({0.5f, 0.5f}), kForward, hits);
    EXPECT_EQ(Names(hits), made);
    physics.OverlapPointAll({0.5f, 0.5f}, hits);
    EXPECT_EQ(Names(hits), made);
    // The single-hit query has to break the tie the same way as the list, or a press and a listing
    // would disagree about the top object.
    EXPECT_EQ(physics.GetRayIntersection(CameraRay({0.5f, 0.5f}), kForward).gameObject->GetName(), "First");
}

TEST_F(Queries, RaysInThePlaneHitEdgesAndAZeroRayIsAPointTest) {
    Edge("Line", {{2, -1}, {2, 1}});
    GameObject& box = Box("Box", {0, 0}, {1, 1});
    // The ray starts at x = 3 and meets the line at x = 2 after 1 unit. The box's right face at x
    // = 0.5 is farther along, so the line wins, and its normal points back towards the start.
    const RaycastHit2D wall = physics.Raycast({3, 0}, {-1, 0}, 10.0f);
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall.gameObject->GetName(), "Line");
    EXPECT_NEAR(wall.distance, 1.0f, 0.02f);
    EXPECT_NEAR(wall.normal.x, 1.0f, 1e-4f);
    // Half a unit ends at x = 2.5, before the line.
    EXPECT_FALSE(physics.Raycast({3, 0}, {-1, 0}, 0.5f)) << "too short";
    EXPECT_FALSE(physics.Raycast({3, 0}, {-1, 0}, 10.0f, physics.GetLayers().GetMask("UI")));

    // A ray can have no length in two ways: no direction, whatever the distance, or a direction
    // with distance 0. Both must act as a point test and report the start point itself as the hit.
    for (auto [direction, distance] : {std::pair{Vec2{0, 0}, 500.0f}, std::pair{Vec2{1, 0}, 0.0f}}) {
        const RaycastHit2D under = physics.Raycast({0.1f, 0.1f}, direction, distance);
        ASSERT_TRUE(under);
        EXPECT_EQ(under.collider.Get(), box.GetComponent<BoxCollider2D>());
        EXPECT_EQ(under.point, (Vec2{0.1f, 0.1f}));
    }
    EXPECT_FALSE(physics.Raycast({5, 5}, {0, 0}, 500.0f));
    EXPECT_EQ(physics.OverlapPoint({0.1f, 0.1f}), box.GetComponent<BoxCollider2D>());
    EXPECT_EQ(physics.OverlapPoint({2.0f, 0.0f}), nullptr) << "edges are never under a point";
}

TEST_F(Queries, LayersComeFromTheProjectFile) {
    const LayerTable& layers = physics.GetLayers();
    for (const char* name : {"Default", "Draggable", "Draw Layer", "Block Raycast", "Ignore Raycast", "UI"}) {
        const int index = layers.NameToLayer(name);
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(layers.LayerToName(index), name);
    }
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    // Failed lookups give values to test for, not errors: -1 for an unknown name and an empty
    // string for an index without a layer.
    EXPECT_EQ(layers.NameToLayer("No Such Layer"), -1);
    EXPECT_EQ(layers.LayerToName(40), "");
    const int draw = layers.NameToLayer("Draw Layer");
    const int block = layers.NameToLayer("Block Raycast");
    // An unknown name adds no bit to the mask. The -1 that NameToLayer gives for it must never be
    // used as a shift count.
    EXPECT_EQ(layers.GetMask("Draw Layer", "Block Raycast", "No Such Layer"), (1u << draw) | (1u << block));
    // One layer is passed first and the other second, so both the rows and the columns of the
    // collision matrix are read.
    for (int other = 0; other < LayerTable::kCount; ++other) {
        EXPECT_FALSE(layers.Collide(draw, other));
        EXPECT_FALSE(layers.Collide(other, block));
    }
    EXPECT_TRUE(layers.Collide(0, layers.NameToLayer("Draggable")));
    EXPECT_EQ(layers.DefaultRaycastMask() & layers.GetMask("Ignore Raycast"), 0u);
}

TEST_F(Queries, WithoutAMaskEveryQueryPassesOverIgnoreRaycast) {
    const int ignored = physics.GetLayers().NameToLayer("Ignore Raycast");
    ASSERT_GE(ignored, 0);
    // "Seen" is at distance 11 and "Glass" at 10, so "Glass" would win each nearest-hit query if
    // the default mask let it in.
    Box("Seen", {0, 0}, {2, 2}).GetTransform().SetPosition({0, 0, 1});
    Box("Glass", {0, 0}, {2, 2}).SetLayer(ignored);  // nearer the camera, and on top in the plane
    const LayerMask glass = physics.GetLayers().GetMask("Ignore Raycast");
    std::vector<RaycastHit2D> hits;

    EXPECT_EQ(physics.GetRayIntersectionAll(CameraRay({0.5f, 0.5f}), kForward, hits), 1);
    EXPECT_EQ(Names(hits), std::vector<std::string>{"Seen"});
    EXPECT_EQ(physics.GetRayIntersection(CameraRay({0.5f, 0.5f}), kForward).gameObject->GetName(), "Seen");
    EXPECT_EQ(physics.OverlapPointAll({0.5f, 0.5f}, hits), 1);
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0.5f})->GetGameObject().GetName(), "Seen");
    // Both boxes have their top edge at y = 1, so this ray reaches them at the same distance and
    // only the mask decides.
    EXPECT_EQ(physics.Raycast({0.5f, 5.0f}, {0, -1}).gameObject->GetName(), "Seen");

    // Asked for by name, it is there.
    EXPECT_EQ(physics.GetRayIntersection(CameraRay({0.5f, 0.5f}), kForward, 20.0f, glass).gameObject->GetName(), "Glass");
    EXPECT_EQ(physics.OverlapPoint({0.5f, 0.5f}, glass)->GetGameObject().GetName(), "Glass");
    // Passing kAllLayers is not the same as leaving the mask out: the explicit mask includes
    // "Ignore Raycast", the default does not.
    EXPECT_EQ(physics.GetRayIntersectionAll(CameraRay({0.5f, 0.5f}), kForward, hits, 20.0f, kAllLayers), 2);
}

}  // namespace
