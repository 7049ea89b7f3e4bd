/*
 * Checks how anchors, pivot, anchored position and size delta become a rectangle on the screen,
 * and how those values are worked back when a position, an offset or a parent is set instead. The
 * canvas is 1080 by 2340 with its origin at the bottom left. The anchor point comes from the
 * parent's rectangle, the anchored position leads from there to the pivot, and the size delta is
 * added to the distance between the anchors. Results are read right after a change, without
 * running a frame.
 */
#include "UiFixture.h"

#include "engine/data/DataLoader.h"
#include "engine/render/Camera.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace {

using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
using uitest::RectSpec;

// Allows 0.001 on each axis, since the values pass through sums and parent transforms that can
// round.
void ExpectVec(Vec2 got, Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

struct LayoutCase {
    const char* name;
    // An empty spec gives a 100 by 100 rectangle centred on its parent, as the first case shows.
    RectSpec spec;
    engine::Rect rect;   // relative to the pivot
    Vec2 world;          // the pivot on the screen
    Vec2 bottomLeft, topRight;
    // Distances of the corners from their anchors: min is position - size delta * pivot, max is
    // position + size delta * (1 - pivot). In the top-left case min.y = -20 - 50 * 1 = -70 and
    // max.y = -20 + 50 * 0 = -20.
    Vec2 offsetMin, offsetMax;
};

class RectLayout : public uitest::UiTest {};

TEST_F(RectLayout, AnchorsPivotAndOffsetsPlaceTheRectangleOnTheScreen) {
    // With stretched anchors a negative size delta shrinks the rectangle below its parent: 1080 -
    // 40 = 1040 wide and 2340 - 100 = 2240 high. In the last case the pivot is the bottom-right
    // corner, at x 540 - 100 = 440, so the rectangle reaches left to 140.
    const LayoutCase cases[] = {
        {"centred", {}, {-50, -50, 100, 100}, {540, 1170}, {490, 1120}, {590, 1220}, {-50, -50}, {50, 50}},
        {"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 50}},
         {0, -50, 200, 50}, {10, 2320}, {10, 2270}, {210, 2320}, {10, -70}, {210, -20}},
        {"stretched with insets", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}},
         {-520, -1120, 1040, 2240}, {540, 1170}, {20, 50}, {1060, 2290}, {20, 50}, {-20, -50}},
        {"bottom bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 120}},
         {-540, 0, 1080, 120}, {540, 30}, {0, 30}, {1080, 150}, {0, 30}, {0, 150}},
        {"off-centre pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {-100, 0}, {300, 60}},
         {-300, 0, 300, 60}, {440, 1170}, {140, 1170}, {440, 1230}, {-400, 0}, {-100, 60}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& rt = Rect(c.name, nullptr, c.spec);
        EXPECT_EQ(rt.GetRect(), c.rect);
        ExpectVec(rt.GetPosition().XY(), c.world, "world position");
        // The corners run clockwise from the bottom left: 0 bottom left, 1 top left, 2 top right,
        // 3 bottom right.
        const auto corners = rt.GetWorldCorners();
        ExpectVec(corners[0].XY(), c.bottomLeft, "bottom-left corner");
        ExpectVec(corners[2].XY(), c.topRight, "top-right corner");
        ExpectVec(rt.GetOffsetMin(), c.offsetMin, "offsetMin");
        ExpectVec(rt.GetOffsetMax(), c.offsetMax, "offsetMax");

        // The same rectangle built from its corner offsets.
        RectTransform& again = Rect(std::string(c.name) + " again", nullptr,
                                    {c.spec.anchorMin, c.spec.anchorMax, c.spec.pivot, {}, {}});
        // This one starts with zero position and zero size. Setting the second offset has to leave
        // the first in place, or the position and size worked back below would be wrong.
        again.SetOffsetMin(c.offsetMin);
        again.SetOffsetMax(c.offsetMax);
        ExpectVec(again.GetAnchoredPosition(), c.spec.anchoredPosition, "anchored position from offsets");
        ExpectVec(again.GetSizeDelta(), c.spec.sizeDelta, "size delta from offsets");
    }
}

TEST_F(RectLayout, EdgeInsetsAndSizesAlongAnAxis) {
    RectTransform& rt = Rect("Row", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10}});
    // Each call settles one axis and leaves the other. The top is 2340 - 100 = 2240 and the bottom
    // 2240 - 80 = 2160. The left is 20 and the right 20 + 300 = 320.
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 100, 80);
    rt.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 20, 300);
    const auto corners = rt.GetWorldCorners();
    ExpectVec(corners[1].XY(), {20, 2240}, "top-left after insets");
    ExpectVec(corners[3].XY(), {320, 2160}, "bottom-right after insets");

    RectTransform& bar = Rect("Bar", nullptr, {{0, 0}, {1, 0}, {0.5f, 0.5f}, {}, {0, 50}});
    // The anchors already span the canvas's 1080, so a width of 1000 takes a size delta of 1000 -
    // 1080 = -80.
    bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 1000);
    EXPECT_FLOAT_EQ(bar.GetSizeDelta().x, -80);
    EXPECT_FLOAT_EQ(bar.GetRect().width, 1000);
}

TEST_F(RectLayout, ChildrenFollowTheirParentsRectangle) {
    RectTransform& panel = Rect("Panel", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400}});
    // With a centred pivot, the size delta of -20 becomes an inset of 10 on every side.
    RectTransform& fill = Rect("Fill", &panel, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}});
    RectTransform& corner = Rect("Corner", &panel, {{1, 1}, {1, 1}, {1, 1}, {}, {50, 50}});
    ExpectVec(corner.GetPosition().XY(), {500, 500}, "corner before");

    // The panel's pivot is its lower left, at (100, 100), so it resizes from there. Its top right
    // goes from (500, 500) to (700, 300), and the fill's stays 10 inside that.
    panel.SetSizeDelta({600, 200});
    ExpectVec(fill.GetWorldCorners()[2].XY(), {690, 290}, "stretched child grows with the parent");
    ExpectVec(corner.GetPosition().XY(), {700, 300}, "anchored child moves with the parent's corner");
    ExpectVec(corner.GetAnchoredPosition(), {0, 0}, "its anchored position stays");

    panel.SetAnchoredPosition({0, 0});
    ExpectVec(fill.GetWorldCorners()[0].XY(), {10, 10}, "moving the parent carries the child");
}

TEST_F(RectLayout, ReparentKeepingTheWorldPositionRecomputesTheAnchoredPosition) {
    RectTransform& moved = Rect("Moved", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 200}, {80, 40}});
    RectTransform& box = Rect("Box", nullptr, {{0, 0}, {0, 0}, {0, 0}, {300, 400}, {200, 200}});
    ExpectVec(moved.GetPosition().XY(), {640, 1370}, "before");

    // The box's centre is (400, 500), so the anchored position becomes 640 - 400 = 240 and 1370 -
    // 500 = 870.
    moved.SetParent(&box, true);
    ExpectVec(moved.GetPosition().XY(), {640, 1370}, "the world position stays");
    ExpectVec(moved.GetAnchoredPosition(), {240, 870}, "anchored against the new parent's centre");
    box.SetSizeDelta({400, 400});  // the anchor point is the box's centre, which moves by (100, 100)
    ExpectVec(moved.GetPosition().XY(), {740, 1470}, "then it follows its new parent");

    // A row lifted over a list and dropped into it where the list's pivot lies
    // on the same screen point: the local values come out the same, and it
    // still keeps its place.
    RectTransform& view = Rect("View", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 1000}});
    RectTransform& list = Rect("List", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 3000}});
    RectTransform& row = Rect("Row", &view, {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -50}, {800, 100}});
    // The view's top is at 1170 + 500 = 1670 and the list's at 1170 + 1500 = 2670. The row stays
    // at 1620, so its distance from the top goes from -50 to -1050.
    row.SetParent(&list, true);
    ExpectVec(row.GetPosition().XY(), {540, 1620}, "the world position stays with a parent at the same point");
    ExpectVec(row.GetAnchoredPosition(), {0, -1050}, "anchored against the list's top");

    // A reparent keeping local values keeps the anchored position instead.
    RectTransform& other = Rect("Other", nullptr, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100}});
    // The new parent's centre is (1030, 2290), which puts the element at (1270, 3160). That is
    // outside the canvas, and nothing pulls it back.
    moved.SetParent(&other, false);
    ExpectVec(moved.GetAnchoredPosition(), {240, 870}, "kept");
    ExpectVec(moved.GetPosition().XY(), {1080 - 50 + 240, 2340 - 50 + 870}, "placed against the new parent");
}

TEST_F(RectLayout, ACopyUnderAParentKeepsItsAnchoredValues) {
    RectTransform& row = Rect("Row", nullptr, {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 50}});
    RectTransform& list = Rect("List", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400}});
    // The cast throws std::bad_cast if the copy has a plain transform. The list's top left is
    // (100, 500), so the copy stands at 100 + 10 and 500 - 20.
    auto& copy = dynamic_cast<RectTransform&>(engine.Instantiate(row.GetGameObject(), &list).GetTransform());
    ExpectVec(copy.GetAnchoredPosition(), {10, -20}, "anchored values copied");
    ExpectVec(copy.GetPosition().XY(), {110, 480}, "placed against the list's top left");

    auto& loose = dynamic_cast<RectTransform&>(engine.Instantiate(row.GetGameObject()).GetTransform());
    ExpectVec(loose.GetAnchoredPosition(), {10, -20}, "at the root");
    ExpectVec(loose.GetPosition().XY(), {10, -20}, "without a parent the anchor point is the origin");

    // Here the world position is given and the anchored one follows from the list's top left: 300
    // - 100 = 200 and 300 - 500 = -200.
    auto& placed = dynamic_cast<RectTransform&>(
        engine.Instantiate(row.GetGameObject(), {300, 300, 0}, engine::Quat{}, &list).GetTransform());
    ExpectVec(placed.GetPosition().XY(), {300, 300}, "a copy placed at a world position stays there");
    ExpectVec(placed.GetAnchoredPosition(), {200, -200}, "and is anchored from it");
}

TEST_F(RectLayout, WritingThePositionMovesTheAnchoredPosition) {
    RectTransform& rt = Rect("Dot", nullptr, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 50}, {10, 10}});
    // The position is that of the pivot, here the centre, so the size of the dot doesn't enter
    // into it.
    rt.SetPosition({300, 700, 0});
    ExpectVec(rt.GetAnchoredPosition(), {300, 700}, "anchored to the screen's lower left");
    rt.SetAnchoredPosition({10, 20});
    ExpectVec(rt.GetPosition().XY(), {10, 20}, "and back");
}

TEST_F(RectLayout, ScreenPointsOntoTheRectanglesPlane) {
    RectTransform& rt = Rect("Marker", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {117, 0}, {10, 10}});
    Vec3 world;
    ASSERT_TRUE(RectTransform::ScreenPointToWorldPointInRectangle(rt, {200, 300}, nullptr, world));
    EXPECT_EQ(world, (Vec3{200, 300, 0})) << "a screen canvas: the screen point itself";

    engine::GameObject& cam = engine.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 0, -10});
    const auto& camera = cam.AddComponent<engine::Camera>();
    // The element's own point on the screen, seen through the game camera: one unit right of the centre.
    const Vec3 p = rt.GetPosition();
    // The canvas's 2340 pixels of height cover 20 units at this plane, so 117 pixels are one unit.
    // The same screen point that lies at x 657 on the canvas gives x 1 through this camera.
    ASSERT_TRUE(RectTransform::ScreenPointToWorldPointInRectangle(rt, p.XY(), &camera, world));
    EXPECT_NEAR(world.x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.y, 0.0f, 1e-4f);
    EXPECT_NEAR(world.z, 0.0f, 1e-4f);

    rt.SetLocalEulerAngles({0, 90, 0});  // edge on to the camera: the ray never meets the plane
    // A miss also resets the out value, which still held the last hit near (1, 0, 0).
    EXPECT_FALSE(RectTransform::ScreenPointToWorldPointInRectangle(rt, p.XY(), &camera, world));
    EXPECT_EQ(world, Vec3{});
}

TEST_F(RectLayout, ASceneFileSetsTheRectanglesFields) {
    const testsupport::TempFolder folder("brimful-ui");
    const std::filesystem::path& dir = folder.Path();
    std::filesystem::create_directories(dir / "scenes");
    // The folder has to exist first, because an ofstream creates none. The temporary stream closes
    // when this statement ends, so the file is complete before the loader reads it.
    std::ofstream(dir / "scenes" / "ui.json") << R"({"name": "ui", "objects": [
      {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
           "pivot": [0, 1], "anchoredPosition": [10, -20], "sizeDelta": [200, 50]}], "children": [
          {"name": "Label", "active": false, "components": [{"type": "RectTransform", "anchorMin": [0, 0],
             "anchorMax": [1, 1], "sizeDelta": [-20, -10]}]}]}]}]})";
    auto& loader = engine.AddSubsystem<engine::data::DataLoader>(engine, dir);
    engine.LoadSceneNow(loader.SceneFile("scenes/ui.json"));

    auto& panel = dynamic_cast<RectTransform&>(engine.Find("Canvas/Panel")->GetTransform());
    ExpectVec(panel.GetPosition().XY(), {10, 2320}, "panel");
    // The panel's lower left is (10, 2270). The label's size delta of (-20, -10) insets it by 10
    // and 5, which gives (20, 2275). Its pivot and position are not in the file and keep their
    // defaults.
    auto* label = dynamic_cast<RectTransform*>(panel.Find("Label"));
    ASSERT_NE(label, nullptr);
    ExpectVec(label->GetWorldCorners()[0].XY(), {20, 2275}, "an inactive child is placed too");
}

}  // namespace
