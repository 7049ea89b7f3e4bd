/*
 * Checks static helpers for positions, rectangles, child objects, components and lists, mostly by
 * building a small engine scene, calling one helper and reading the state back. Axis arguments are
 * optional, and an absent one must keep the present value. Some list helpers return a new list and
 * leave the input alone, while others change the list passed in. The random ones draw from a
 * generator that the test seeds and hands over.
 */
#include "game/utils/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>

using engine::Engine;
using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;
using VornGames::Utils::ExtensionMethods;

namespace {

// Allows 1e-4 on each component, for positions that go through a parent's rotation and scale or
// through normalising and pick up rounding there.
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Names come out in child order, so comparing the result checks order as well as membership.
std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (const Transform* c : object.GetTransform().Children()) names.push_back(c->GetGameObject().GetName());
    return names;
}

// An empty component that matters only by its type, which an object does not have until a test
// adds it.
class Marker : public engine::Component {};

TEST(ExtensionMethods, GetAxisPositionReplacesOnlyTheGivenComponents) {
    struct Case {
        std::optional<float> x, y, z;
        Vec3 expected;
    };
    // An absent component keeps the input's 1, 2 or 3. The last row passes 0 for y, which must
    // replace the 2 and not be taken for absent.
    const Case cases[] = {
        {std::nullopt, 5.0f, std::nullopt, {1, 5, 3}},
        {std::nullopt, std::nullopt, std::nullopt, {1, 2, 3}},
        {-1.0f, 0.0f, 9.0f, {-1, 0, 9}},
    };
    for (const Case& c : cases) EXPECT_EQ(ExtensionMethods::GetAxisPosition({1, 2, 3}, c.x, c.y, c.z), c.expected);
}

TEST(ExtensionMethods, AxisChangesWorkOnTheWorldPosition) {
    Engine e;
    Transform& parent = e.CreateObject("Parent").GetTransform();
    // Under this parent the world position (4, 7, -2) is the local position (-3, -1.5, -1). A
    // helper that set the local y to 0 would leave the object at world y 10, so the test tells the
    // two spaces apart.
    parent.SetPosition({10, 10, 0});
    parent.SetLocalScale({2, 2, 2});
    Transform& t = e.CreateObject("T", &parent).GetTransform();
    t.SetPosition({4, 7, -2});
    // With no height given, the world y becomes 0 while x and z stay.
    ExtensionMethods::ChangeAxisPosFlat(t);
    ExpectNear(t.GetPosition(), {4, 0, -2});
    ExtensionMethods::ChangeAxisPos(t, std::nullopt, std::nullopt, 3.0f);
    ExpectNear(t.GetPosition(), {4, 0, 3});
}

TEST(ExtensionMethods, GetDirectionBetweenIsAUnitVectorOrZeroWhenTooClose) {
    Engine e;
    Transform& a = e.CreateObject("A").GetTransform();
    Transform& b = e.CreateObject("B").GetTransform();
    struct Case {
        Vec3 target, expected;
    };
    // (0, 3, 4) has length 5, which gives (0, 0.6, 0.8). Very short distances give zero instead of
    // a division by almost nothing: 0.00001 still counts as too close, while 0.00002 already gives
    // a full unit vector.
    const Case cases[] = {
        {{0, 3, 4}, {0, 0.6f, 0.8f}},
        {{0, 0, 0}, {0, 0, 0}},
        {{0.00001f, 0, 0}, {0, 0, 0}},
        {{0.00002f, 0, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        b.SetPosition(c.target);
        ExpectNear(ExtensionMethods::GetDirectionBetween(a, b), c.expected);
    }
}

TEST(ExtensionMethods, ResetTransformationClearsWorldPlacementAndLocalScale) {
    Engine e;
    Transform& parent = e.CreateObject("Parent").GetTransform();
    parent.SetPosition({1, 2, 3});
    parent.SetLocalRotation(Quat::Euler(0, 0, 45));
    Transform& t = e.CreateObject("T", &parent).GetTransform();
    t.SetLocalPosition({5, 5, 5});
    t.SetLocalRotation(Quat::Euler(0, 0, 30));
    t.SetLocalScale({3, 3, 3});
    // Position and rotation are cleared in world terms, scale in local terms. Zeroing the local
    // position instead would leave the object at its parent's (1, 2, 3), turned by the parent's 45
    // degrees.
    ExtensionMethods::ResetTransformation(t);
    ExpectNear(t.GetPosition(), {0, 0, 0});
    // The angle between two nearly equal rotations magnifies rounding, so it gets a wider margin
    // than the position.
    EXPECT_NEAR(Quat::Angle(t.GetRotation(), Quat::Identity()), 0.0f, 1e-2f);
    EXPECT_EQ(t.GetLocalScale(), (Vec3{1, 1, 1}));
}

TEST(ExtensionMethods, RectangleHelpersKeepTheAbsentAxis) {
    Engine e;
    // The object must be created with a RectTransform in place of the plain transform, or the
    // downcast on the next line would not be valid.
    GameObject& o = e.CreateObject("Row", std::make_unique<engine::RectTransform>(), nullptr);
    auto& rect = static_cast<engine::RectTransform&>(o.GetTransform());
    rect.SetSizeDelta({100, 50});
    ExtensionMethods::ChangeRectTransformSizeDelta(rect, 200.0f);
    EXPECT_EQ(rect.GetSizeDelta(), (engine::Vec2{200, 50}));
    ExtensionMethods::ChangeRectTransformSizeDelta(rect, std::nullopt, 10.0f);
    EXPECT_EQ(rect.GetSizeDelta(), (engine::Vec2{200, 10}));
    rect.SetAnchoredPosition({3, 4});
    ExtensionMethods::ChangeRectTransformAnchoredPosition(rect, std::nullopt, -8.0f);
    EXPECT_EQ(rect.GetAnchoredPosition(), (engine::Vec2{3, -8}));
    // With both axes absent the call must change nothing.
    ExtensionMethods::ChangeRectTransformAnchoredPosition(rect);
    EXPECT_EQ(rect.GetAnchoredPosition(), (engine::Vec2{3, -8}));
}

TEST(ExtensionMethods, SpawnAndSetParentPlacesTheCopyInWorldSpaceUnderTheParent) {
    Engine e;
    GameObject& original = e.CreateObject("Original");
    original.GetTransform().SetPosition({9, 9, 9});
    Transform& parent = e.CreateObject("Parent").GetTransform();
    parent.SetPosition({1, 0, 0});
    parent.SetLocalRotation(Quat::Euler(0, 0, 90));
    // The parent is turned 90 degrees as well, so a copy with a world turn of 90 has a local turn
    // of 0. Had the values been applied as local ones, the copy would sit at (-2, 2, 0) in the
    // world. The original's own (9, 9, 9) must not carry over.
    ExtensionMethods::SpawnAndSetParent(original.GetTransform(), parent, original, {2, 3, 0}, Quat::Euler(0, 0, 90));
    ASSERT_EQ(parent.ChildCount(), 1);
    const Transform& copy = parent.GetChild(0);
    EXPECT_EQ(copy.GetGameObject().GetName(), "Original");
    ExpectNear(copy.GetPosition(), {2, 3, 0});
    EXPECT_NEAR(copy.GetLocalRotation().ZAngle(), 0.0f, 1e-3f);
    ExpectNear(original.GetTransform().GetPosition(), {9, 9, 9});
}

TEST(ExtensionMethods, DestroyChildrenIsARequestCarriedOutAtTheEndOfTheFrame) {
    Engine e;
    GameObject& root = e.CreateObject("Root");
    for (const char* name : {"A", "B", "C"}) e.CreateObject(name, &root.GetTransform());
    // The children are only marked here. Until the frame ends they stay in the parent's list in
    // their old order, so code running in the same frame still sees and counts them. The root
    // itself is not marked.
    ExtensionMethods::DestroyChildren(root.GetTransform());
    EXPECT_EQ(ChildNames(root), (std::vector<std::string>{"A", "B", "C"}));
    for (const Transform* c : root.GetTransform().Children()) EXPECT_TRUE(c->GetGameObject().IsDestroyPending());
    e.RunFrame();
    EXPECT_EQ(root.GetTransform().ChildCount(), 0);
    EXPECT_FALSE(root.IsDestroyPending());
}

TEST(ExtensionMethods, MoveChildrenAppendsInOrderKeepingWorldPlacement) {
    Engine e;
    GameObject& from = e.CreateObject("From");
    from.GetTransform().SetPosition({5, 0, 0});
    GameObject& to = e.CreateObject("To");
    to.GetTransform().SetPosition({0, -5, 0});
    e.CreateObject("X", &to.GetTransform());
    for (const char* name : {"A", "B", "C"}) e.CreateObject(name, &from.GetTransform()).GetTransform().SetLocalPosition({1, 1, 0});
    // Each move shortens the source's child list, so a plain walk by index would move A, then C,
    // and skip B. Child 1 is A, behind the X that was there first; it was at (5, 0, 0) + (1, 1, 0)
    // and must still be at (6, 1, 0) under the new parent.
    ExtensionMethods::MoveChildren(from, to);
    EXPECT_EQ(ChildNames(to), (std::vector<std::string>{"X", "A", "B", "C"}));
    EXPECT_EQ(from.GetTransform().ChildCount(), 0);
    ExpectNear(to.GetTransform().GetChild(1).GetPosition(), {6, 1, 0});
}

TEST(ExtensionMethods, GetOrAddComponentAddsOnceAndHasComponentSeesIt) {
    Engine e;
    GameObject& o = e.CreateObject("O");
    EXPECT_FALSE(ExtensionMethods::HasComponent<Marker>(o));
    Marker& added = ExtensionMethods::GetOrAddComponent<Marker>(o);
    // Comparing addresses shows that the second call returns the existing component; the count of
    // 1 below rules out a duplicate beside it.
    EXPECT_EQ(&ExtensionMethods::GetOrAddComponent<Marker>(o), &added);
    EXPECT_TRUE(ExtensionMethods::HasComponent<Marker>(o));
    std::vector<Marker*> all;
    o.GetComponents(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST(ExtensionMethods, ReversedAndOrderedListsLeaveTheInputAlone) {
    const std::vector<int> numbers{1, 2, 3};
    EXPECT_EQ(ExtensionMethods::GetReversedListMembers(numbers), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

    Engine e;
    Transform& center = e.CreateObject("Center").GetTransform();
    center.SetPosition({1, 1, 0});
    auto at = [&](const char* name, Vec3 p) -> Transform& {
        Transform& t = e.CreateObject(name).GetTransform();
        t.SetPosition(p);
        return t;
    };
    Transform& far = at("Far", {1, 9, 0});
    Transform& left = at("Left", {-1, 1, 0});   // distance 2
    Transform& near = at("Near", {1, 1.5f, 0});
    Transform& right = at("Right", {3, 1, 0});  // distance 2, after Left in the input
    const std::vector<Transform*> input{&far, &left, &near, &right};
    // The distances from the centre are 8, 2, 0.5 and 2 in input order. Left and Right tie, so
    // only a stable sort is sure to keep Left first.
    EXPECT_EQ(ExtensionMethods::OrderByDistance(input, center), (std::vector<Transform*>{&near, &left, &right, &far}));
    EXPECT_EQ(input, (std::vector<Transform*>{&far, &left, &near, &right}));
    // Right is now listed before Left, so the tie must fall the other way: input order decides it,
    // not name or creation order. The same call also has to accept a list of handles.
    const std::vector<engine::Handle<Transform>> handles{&right, &left};
    EXPECT_EQ(ExtensionMethods::OrderByDistance(handles, center), handles) << "equal distances keep input order";
}

TEST(ExtensionMethods, RandomItemAndRemoveRandomRefuseAnEmptyList) {
    engine::Random random(7);
    // With a single item there is one possible pick, so the results do not depend on the seed.
    // Getting an item leaves it in the list, which is why RemoveRandom can still take it.
    std::vector<std::string> one{"only"};
    EXPECT_EQ(ExtensionMethods::GetRandomItemFromList(one, random), "only");
    EXPECT_EQ(ExtensionMethods::RemoveRandom(one, random), "only");
    EXPECT_TRUE(one.empty());
    // The message is checked too, so the exception is caught by hand; the explicit failure reports
    // a call that throws nothing.
    try {
        (void)ExtensionMethods::RemoveRandom(one, random);
        ADD_FAILURE() << "expected std::out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Cannot remove a random item from an empty list");
    }
    EXPECT_THROW((void)ExtensionMethods::GetRandomItemFromList(one, random), std::out_of_range);
    EXPECT_TRUE(one.empty());
}

TEST(ExtensionMethods, RemoveRandomTakesEveryElementExactlyOnce) {
    engine::Random random(3);
    std::vector<int> items{0, 1, 2, 3, 4, 5};
    // The loop that fills this ends because each removal shortens items by one. Sorting afterwards
    // hides the random order, so the comparison fails just for lost or repeated elements.
    std::vector<int> taken;
    while (!items.empty()) taken.push_back(ExtensionMethods::RemoveRandom(items, random));
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

TEST(ExtensionMethods, ShuffleGivesEveryPermutationEqually) {
    engine::Random random(12345);
    // Over 60000 fair runs the share of one permutation strays by about 0.0015, so a margin of
    // 0.01 leaves ample room for chance. Swapping each of three places with any of the three would
    // give shares of 4/27 or 5/27, about 0.0185 off, and fail.
    constexpr int kRuns = 60000;
    int swapped = 0;
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < kRuns; ++i) {
        std::vector<int> two{0, 1};
        ExtensionMethods::ShuffleList(two, random);
        if (two[0] == 1) ++swapped;
        std::vector<int> three{0, 1, 2};
        ExtensionMethods::ShuffleList(three, random);
        ++seen[three];
    }
    EXPECT_NEAR(swapped / double(kRuns), 0.5, 0.01);
    // An ordering that did not come up has no entry in the map, and the loop below would not
    // notice it, so the number of orderings is checked first.
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) EXPECT_NEAR(count / double(kRuns), 1.0 / 6.0, 0.01);

    // Lists with nothing to swap must pass through; for the empty one, returning normally is the
    // whole check.
    std::vector<int> empty, single{4};
    ExtensionMethods::ShuffleList(empty, random);
    ExtensionMethods::ShuffleList(single, random);
    EXPECT_EQ(single, std::vector<int>{4});
}

}  // namespace
