// A drawn line on its own: copied from the game's template, offered points by hand.

#include "engine/core/Engine.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/core/LayerTable.h"
#include "engine/physics2d/PhysicsMaterial2D.h"
#include "engine/render/LineRenderer.h"
#include "game/input/Line.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;
using engine::Vec3;
using gametest::FixturePath;
using gametest::GameHarness;

// A copy of the Line template at the origin, past its first frame.
Line& NewLine(GameHarness& game, Vec3 at = {}) {
    engine::Engine& e = game.Engine();
    engine::GameObject& copy = e.Instantiate(e.LoadTemplate("Line"), at, engine::Quat::Identity());
    // One frame has to pass before points are offered, because the collider moves to the origin
    // during the line's first frame.
    game.RunFrames(1);
    return *copy.GetComponent<Line>();
}

// The result is dereferenced unchecked, so the template must hold an edge collider, and the
// reference lasts no longer than the line.
engine::EdgeCollider2D& ColliderOf(Line& line) { return *line.GetGameObject().GetComponentInChildren<engine::EdgeCollider2D>(); }

class LineTest : public testing::Test {
protected:
    // A failed load is fatal here, so gtest skips the test body rather than run it against an
    // empty engine.
    void SetUp() override { ASSERT_TRUE(game.Load(FixturePath("game/input/fixtures/empty.json"))); }
    GameHarness game;
};

TEST_F(LineTest, TheTemplateIsAnInvisibleShapelessLineOnTheLineLayerWithItsOwnFriction) {
    // Placed away from the origin on purpose: at (0, 0, 0) the collider position check at the end
    // would hold even if nothing had moved it.
    Line& line = NewLine(game, {1.0f, 2.0f, 0.0f});
    engine::EdgeCollider2D& collider = ColliderOf(line);
    EXPECT_EQ(line.GetGameObject().GetLayer(), game.Engine().GetLayers().NameToLayer("Line"));
    EXPECT_EQ(line.GetPositionCount(), 0);
    EXPECT_EQ(collider.GetPointCount(), 0);
    EXPECT_EQ(collider.GetEdgeCount(), 0) << "a tap line leaves no invisible edge";
    // Fatal, because the next two checks dereference the material.
    ASSERT_TRUE(collider.GetSharedMaterial());
    EXPECT_FLOAT_EQ(collider.GetSharedMaterial()->friction, 0.3f);
    EXPECT_FLOAT_EQ(collider.GetSharedMaterial()->bounciness, 0.0f);
    EXPECT_EQ(collider.GetTransform().GetPosition(), Vec3{}) << "the collider is brought to the origin on the first frame";
}

// `second` is offered after a first point at (0, 0); a count of 1 means it was refused, 2 that it
// was taken. `name` becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores.
struct SpacingCase {
    const char* name;
    Vec3 second;
    int expectedCount;
};

class LineSpacing : public LineTest, public testing::WithParamInterface<SpacingCase> {};

TEST_P(LineSpacing, ASecondPointIsTakenOnlyFartherThanTheSpacing) {
    Line& line = NewLine(game);
    line.SetPosition({0.0f, 0.0f});
    // XY() drops the depth, so a point that differs only in z arrives as (0, 0) again, at distance
    // 0, and is refused.
    line.SetPosition(GetParam().second.XY());
    EXPECT_EQ(line.GetPositionCount(), GetParam().expectedCount);
    EXPECT_EQ(static_cast<int>(line.Points.size()), GetParam().expectedCount);
    EXPECT_EQ(ColliderOf(line).GetPointCount(), GetParam().expectedCount);
}

// The limit itself is refused: 0.15 leaves one point and 0.1501 gives two. The negative y case
// shows that distance counts, not a signed difference or x alone.
INSTANTIATE_TEST_SUITE_P(Cases, LineSpacing,
                         testing::Values(SpacingCase{"AtTheSpacing", {0.15f, 0.0f, 0.0f}, 1},
                                         SpacingCase{"JustPastIt", {0.1501f, 0.0f, 0.0f}, 2},
                                         SpacingCase{"AlongY", {0.0f, -0.1501f, 0.0f}, 2},
                                         SpacingCase{"SamePointOtherDepth", {0.0f, 0.0f, 5.0f}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineTest, TheFirstPointIsTakenWhereverItLiesAndTheThreeViewsAgree) {
    // The line's own position must not shift its points. If the collider still sat at (4, -3), the
    // bounds checked below would read 2 for min x and 4 for max y instead of -2 and 7.
    Line& line = NewLine(game, {4.0f, -3.0f, 0.0f});
    line.SetPosition({-2.0f, 7.0f});
    line.SetPosition({-1.0f, 7.0f});
    const std::vector<Vec2> expected{{-2.0f, 7.0f}, {-1.0f, 7.0f}};
    EXPECT_EQ(line.Points, expected);
    EXPECT_EQ(ColliderOf(line).GetPoints(), expected);
    std::vector<Vec3> positions(2);
    line.GetPositionsOnLine(positions);
    EXPECT_EQ(positions, (std::vector<Vec3>{{-2.0f, 7.0f, 0.0f}, {-1.0f, 7.0f, 0.0f}}));
    const engine::Bounds2D bounds = ColliderOf(line).GetBounds();
    EXPECT_FLOAT_EQ(bounds.min.x, -2.0f) << "the collider's points are world points";
    EXPECT_FLOAT_EQ(bounds.max.y, 7.0f);
}

// A shaky mouse stroke: its picture is smoothed, but every point the game and
// the physics read is exactly the point that was drawn.
TEST_F(LineTest, AJaggedStrokeIsDrawnSmoothWhileItsPointsAndColliderStayAsDrawn) {
    Line& line = NewLine(game);
    std::vector<Vec2> drawn;
    // Neighbours lie about 0.39 apart (0.3 across, 0.25 up or down), well over the 0.15 spacing,
    // so none of the twelve is refused and the lists can be compared whole.
    for (int i = 0; i < 12; ++i) drawn.push_back({0.3f * static_cast<float>(i), (i % 2 == 0) ? 0.0f : 0.25f});
    for (const Vec2 p : drawn) line.SetPosition(p);
    // Frames run before the checks so that a change made to the points during a frame would show.
    game.RunFrames(2);
    EXPECT_EQ(line.Points, drawn);
    EXPECT_EQ(ColliderOf(line).GetPoints(), drawn);
    std::vector<Vec3> positions(drawn.size());
    line.GetPositionsOnLine(positions);
    for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(positions[i].XY(), drawn[i]) << "position " << i;
    // Without this, the equalities above would also hold for a template that does no smoothing,
    // and would prove nothing about it.
    EXPECT_GT(line.GetComponent<engine::LineRenderer>()->GetSmoothing(), 0) << "the template draws strokes smoothed";
}

TEST_F(LineTest, LengthCountsTheSegmentsThroughTheFirstNumbersPositions) {
    Line& line = NewLine(game);
    for (Vec2 p : {Vec2{0, 0}, Vec2{3, 0}, Vec2{3, 4}, Vec2{0, 4}}) line.SetPosition(p);
    struct Case {
        int numbers;
        float length;
    };
    // n positions span n - 1 segments, here 3, 4 and 3 long: 3 positions give 3 + 4 = 7. One or
    // fewer, negatives included, give 0, and a number past the end counts the whole line.
    for (const Case c : {Case{-1, 0.0f}, Case{0, 0.0f}, Case{1, 0.0f}, Case{2, 3.0f}, Case{3, 7.0f}, Case{4, 10.0f},
                         Case{99, 10.0f}}) {
        EXPECT_FLOAT_EQ(line.CalculateLength(c.numbers), c.length) << c.numbers;
    }
}

TEST_F(LineTest, SetPositionsChangesTheRendererAloneUntilTheNextPoint) {
    Line& line = NewLine(game);
    for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{2, 0}}) line.SetPosition(p);
    const std::vector<Vec3> kept{{1, 0, 0}, {2, 0, 0}};
    line.SetPositions(kept);
    EXPECT_EQ(line.GetPositionCount(), 2);
    EXPECT_EQ(ColliderOf(line).GetPointCount(), 3) << "the collider keeps its old points";
    // SetPositions leaves Points alone, so whoever trims a line must drop the same points here
    // too. The next accepted point then hands the collider the whole trimmed line, not just the
    // new end.
    line.Points.erase(line.Points.begin());
    line.SetPosition({3, 0});
    EXPECT_EQ(ColliderOf(line).GetPoints(), (std::vector<Vec2>{{1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(LineTest, ADisabledLineShowsNothingHasTheDefaultEdgeAndKeepsItsPoints) {
    Line& line = NewLine(game);
    for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{2, 1}}) line.SetPosition(p);
    line.SetEnabled(false);
    EXPECT_EQ(line.GetPositionCount(), 0);
    // A disabled line's collider is not empty: it falls back to a unit edge centred on the origin.
    // Only Points still holds the drawn shape, so read it from there.
    EXPECT_EQ(ColliderOf(line).GetPoints(), (std::vector<Vec2>{{-0.5f, 0.0f}, {0.5f, 0.0f}}));
    EXPECT_EQ(line.Points.size(), 3u);
}

}  // namespace
