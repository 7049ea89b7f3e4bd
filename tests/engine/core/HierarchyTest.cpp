/*
 * Covers transforms and the object tree: world placement through parents, angle conversion,
 * copying a subtree, and the hooks that reparenting and loading set off. The placement tests use
 * Transform alone and compare within a tolerance, as the values pass through rotations. The
 * copying tests first register their component types with the engine and rely on each type's
 * Reflect to name the fields that Instantiate carries over.
 */
#include "Recorder.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace enginetest;

namespace {

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Hierarchy, WorldPlacementFollowsTheParentChain) {
    Engine e;
    Transform& parent = e.CreateObject("P").GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetLocalRotation(Quat::Euler(0, 0, 90));
    parent.SetLocalScale({2, 2, 2});
    Transform& child = e.CreateObject("C", &parent).GetTransform();
    child.SetLocalPosition({1, 0, 0});
    // The local point (1,0,0) is scaled to (2,0,0), turned 90 degrees about z to (0,2,0), then
    // moved by the parent to (10,2,0).
    ExpectNear(child.GetPosition(), {10, 2, 0});
    EXPECT_NEAR(child.GetRotation().ZAngle(), 90.0f, 1e-3f);
    ExpectNear(child.GetLossyScale(), {2, 2, 2});
    child.SetPosition({0, 0, 5});
    ExpectNear(child.GetPosition(), {0, 0, 5});
    // Passing true keeps the world placement, so the scale of 2 inherited from the parent has to
    // move into the child's own local scale.
    child.SetParent(nullptr, true);
    ExpectNear(child.GetPosition(), {0, 0, 5});
    ExpectNear(child.GetLocalScale(), {2, 2, 2});
    EXPECT_EQ(child.GetGameObject().GetPath(), "C");
}

TEST(Hierarchy, EulerAnglesRoundTrip) {
    // 270 must come back as 270 and not as the equal angle -90, because the comparison is by
    // number.
    for (Vec3 deg : {Vec3{0, 0, 90}, Vec3{0, 0, 270}, Vec3{30, 0, 0}, Vec3{0, 45, 0}, Vec3{10, 20, 30}}) {
        Vec3 back = Quat::Euler(deg).EulerAngles();
        ExpectNear(back, deg);
    }
}

TEST(Hierarchy, InstantiateCopiesFieldsAndRemapsReferencesInsideTheCopy) {
    Engine e;
    e.GetTypes().RegisterComponent<Recorder>("Recorder");
    struct Linker : Component {
        Handle<GameObject> target;
        Handle<GameObject> outside;
        static void Reflect(TypeBuilder<Linker>& t) { t.Field("target", &Linker::target).Field("outside", &Linker::outside); }
    };
    e.GetTypes().RegisterComponent<Linker>("Linker");
    GameObject& outside = e.CreateObject("Outside");
    GameObject& root = e.CreateObject("Root");
    GameObject& child = e.CreateObject("Child", &root.GetTransform());
    child.GetTransform().SetLocalPosition({0, 1, 0});
    Linker& l = root.AddComponent<Linker>();
    l.target = &child;
    l.outside = &outside;

    // The root of the copy is placed at (5,0,0), and its child keeps the local offset (0,1,0),
    // which puts it at (5,1,0).
    GameObject& copy = e.Instantiate(root, Vec3{5, 0, 0}, Quat::Identity());
    Linker* cl = copy.GetComponent<Linker>();
    ASSERT_NE(cl, nullptr);
    ASSERT_EQ(copy.GetTransform().ChildCount(), 1);
    EXPECT_EQ(cl->target.Get(), &copy.GetTransform().GetChild(0).GetGameObject()) << "points into the copy";
    EXPECT_EQ(cl->outside.Get(), &outside) << "references outside the copied subtree stay";
    ExpectNear(copy.GetTransform().GetChild(0).GetPosition(), {5, 1, 0});
}

TEST(Hierarchy, ReparentingUnderAnInactiveParentDisables) {
    Journal j;  // outlives the engine, whose teardown still writes to it
    Engine e;
    GameObject& off = e.CreateObject("Off");
    off.SetActive(false);
    GameObject& o = e.CreateObject("O");
    AddRecorder(o, j, "o");
    // Clears Awake and OnEnable. No frame runs after this, so the OnDisable expected below must
    // come from SetParent itself.
    j.clear();
    o.GetTransform().SetParent(&off.GetTransform());
    EXPECT_FALSE(o.IsActiveInHierarchy());
    EXPECT_EQ(j, Journal{"o.OnDisable"});
}

}  // namespace

namespace {

// Works out one field from another once loading is done. Only value is reflected, so a copy starts
// with derivedFrom at -1 and notifications at 0 and has to earn both through its own
// OnFieldsLoaded call.
struct Derived : engine::Component {
    int value = 0;
    int derivedFrom = -1;
    int notifications = 0;
    static void Reflect(engine::TypeBuilder<Derived>& t) { t.Field("value", &Derived::value); }
    void OnFieldsLoaded() override {
        derivedFrom = value;
        ++notifications;
    }
};

TEST(Hierarchy, LoadedAndCopiedObjectsAreToldTheirFieldsAreSetBeforeAwake) {
    engine::Engine e;
    e.GetTypes().RegisterComponent<Derived>("Derived");
    e.SetBuildList({{"one", [&e](engine::Scene& scene) {
                         // The value is set after AddComponent has returned, so derivedFrom can be
                         // 7 only if the notification waits until this builder has finished.
                         e.CreateObjectIn(scene, "D", nullptr).AddComponent<Derived>().value = 7;
                     }}});
    ASSERT_TRUE(e.LoadSceneNow(0));
    Derived* loaded = e.FindObjectOfType<Derived>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->derivedFrom, 7);
    // Changing value directly does not call the hook, so the source's derivedFrom stays 7. The 9
    // found in the copy therefore shows that the copy was notified after its fields were filled
    // in.
    loaded->value = 9;
    engine::GameObject& copy = e.Instantiate(loaded->GetGameObject());
    EXPECT_EQ(copy.GetComponent<Derived>()->derivedFrom, 9);
    EXPECT_EQ(copy.GetComponent<Derived>()->notifications, 1);
}

}  // namespace
