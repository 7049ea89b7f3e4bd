// Past the budget the oldest line gives its ink back from its start, and
// drawing goes on.

#include "DrawingFixture.h"

#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using gametest::GameHarness;
using namespace inputtest;

constexpr float kNear = 1e-3f;

// Points, renderer and collider all hold `expected` (x values on row y).
void ExpectLine(const Line& line, const std::vector<float>& xs, float y) {
    const auto& positions = line.GetComponent<engine::LineRenderer>()->Positions();
    const auto& edge = line.GetComponent<engine::EdgeCollider2D>()->GetPoints();
    ASSERT_EQ(line.Points.size(), xs.size());
    ASSERT_EQ(positions.size(), xs.size()) << "renderer and points in step";
    ASSERT_EQ(edge.size(), xs.size()) << "the collider takes the trimmed points at once";
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(line.Points[i].x, xs[i], kNear) << i;
        EXPECT_NEAR(line.Points[i].y, y, kNear) << i;
        EXPECT_NEAR(positions[i].x, xs[i], kNear) << i;
        EXPECT_NEAR(edge[i].x, xs[i], kNear) << i;
    }
}

class LineManagerTest : public testing::Test {
protected:
    void Load(DrawingSettings settings) {
        ASSERT_TRUE(LoadDrawing(game, settings));
        game.RunFrames(1);
        counts.Listen(Reader(game.Engine()));
    }
    VornGames::LineManager& Manager() { return *game.Engine().FindObjectOfType<VornGames::LineManager>(); }
    std::vector<Line*> DrawnLines() { return Lines(game.Engine()); }

    GameHarness game;
    EventCounts counts;
};

// The open stroke's own line is the only one: its start shrinks while its end grows.
TEST_F(LineManagerTest, TheOldestLineLosesItsFirstKMinusOnePointsAndDrawingGoesOn) {
    Load({.budget = 2.0f, .cut = 3});
    game.Play(Stroke(Walk({-3.5f, 0}, {0.5f, 0}, 9)));
    game.RunFrames(5);  // down, -3 .. -1.5: 2 used
    ExpectLine(*DrawnLines()[0], {-3, -2.5f, -2, -1.5f}, 0);
    game.RunFrames(1);  // refused: the first two points go, their 1 unit comes back
    EXPECT_EQ(counts.notAllowed, 1);
    ExpectLine(*DrawnLines()[0], {-2, -1.5f}, 0);
    EXPECT_NEAR(Reader(game.Engine()).CurrentLineTotalLength, 1.0f, kNear);
    game.RunFrames(4);  // -0.5 drawn, trimmed again, 0.5 drawn, up
    ASSERT_EQ(DrawnLines().size(), 1u);
    ExpectLine(*DrawnLines()[0], {-0.5f, 0.5f}, 0);
    EXPECT_NEAR(Reader(game.Engine()).CurrentLineTotalLength, 1.5f, kNear);
    EXPECT_EQ(Manager().LineCount(), 1);
    EXPECT_NEAR(Manager().InkLength(), 1.0f, kNear);
}

TEST_F(LineManagerTest, ACutOfOneTrimsNothingSoDrawingStaysBlocked) {
    Load({.budget = 1.0f, .cut = 1});
    game.Play(Stroke(Walk({-3.5f, 0}, {0.5f, 0}, 8)));
    game.RunFrames(10);
    ExpectLine(*DrawnLines()[0], {-3, -2.5f}, 0);
    EXPECT_NEAR(Reader(game.Engine()).CurrentLineTotalLength, 1.0f, kNear);
    EXPECT_EQ(counts.notAllowed, 7);
}

// A line of exactly k points is cut to one; the next trim removes it and cuts
// the next line the usual way.
TEST_F(LineManagerTest, AnExactKLineShrinksToAPointThenGoesAndTheNextLineIsCut) {
    Load({.budget = 2.0f, .cut = 3});
    game.Play(Timeline({{0, "Began", {-3.5f, 2}}, {1, "Moved", {-3, 2}}, {2, "Moved", {-2.5f, 2}}, {3, "Moved", {-2, 2}},
                        {4, "Ended", {-2, 2}},  // 1.5 used, three points
                        {6, "Began", {-3.5f, 0}}, {7, "Moved", {-3, 0}},  // 2 used
                        {8, "Moved", {-2.5f, 0}},                         // refused: first trim
                        {9, "Moved", {-2.4f, 0}}, {10, "Moved", {-2, 0}},  // 2 used again
                        {11, "Moved", {-1.5f, 0}},                        // refused: second trim
                        {12, "Ended", {-1.5f, 0}}}));
    game.RunFrames(9);
    ASSERT_EQ(DrawnLines().size(), 2u);
    ExpectLine(*DrawnLines()[0], {-2}, 2);
    EXPECT_NEAR(Reader(game.Engine()).CurrentLineTotalLength, 1.0f, kNear);
    EXPECT_EQ(DrawnLines()[0]->GetComponent<engine::EdgeCollider2D>()->GetEdgeCount(), 0) << "one point is no edge";
    game.RunFrames(4);
    ASSERT_EQ(DrawnLines().size(), 1u);
    ExpectLine(*DrawnLines()[0], {-2}, 0);
    EXPECT_NEAR(Reader(game.Engine()).CurrentLineTotalLength, 1.0f, kNear);
}

TEST_F(LineManagerTest, ATapLineGoesAtTheFirstTrimWithoutGivingLengthBack) {
    Load({.budget = 1.5f, .cut = 3});
    game.Play(Timeline({{0, "Began", {0, 5}}, {1, "Ended", {0, 5}},
                        {3, "Began", {-3.5f, 0}}, {4, "Moved", {-3, 0}}, {5, "Moved", {-2.5f, 0}}, {6, "Moved", {-2, 0}},
                        {7, "Moved", {-1.5f, 0}}, {8, "Ended", {-1.5f, 0}}}));
    game.RunFrames(7);
    ASSERT_EQ(DrawnLines().size(), 2u);
    EXPECT_EQ(Manager().LineCount(), 1) << "a tap leaves no ink";
    EXPECT_NEAR(Manager().InkLength(), 1.0f, kNear);
    game.RunFrames(2);
    ASSERT_EQ(DrawnLines().size(), 1u);
    ExpectLine(*DrawnLines()[0], {-2}, 0);
    EXPECT_NEAR(Reader(game.Engine()).CurrentLineTotalLength, 0.5f, kNear);
}

// The open stroke's line is too short to cut and the only one: it goes, the
// stroke closes, and only a new touch draws again.
TEST_F(LineManagerTest, AStrokeWhoseLineWasRemovedIsNotExtended) {
    Load({.budget = 1.0f, .cut = 5});
    game.Play(Timeline({{0, "Began", {-3.5f, 0}}, {1, "Moved", {-3.2f, 0}}, {2, "Moved", {-2.9f, 0}}, {3, "Moved", {-2.6f, 0}},
                        {4, "Moved", {-2.3f, 0}},  // 1.2 used, four points
                        {5, "Moved", {-2, 0}},     // refused: the line goes, 0.9 back
                        {6, "Moved", {-1.7f, 0}}, {7, "Moved", {-1.4f, 0}}, {8, "Ended", {-1.4f, 0}},
                        {10, "Began", {0, 3}}, {11, "Moved", {0.3f, 3}}, {12, "Ended", {0.3f, 3}}}));
    game.RunFrames(9);
    EXPECT_TRUE(DrawnLines().empty());
    EXPECT_FALSE(Reader(game.Engine()).IsSketching());
    EXPECT_NEAR(Reader(game.Engine()).CurrentLineTotalLength, 0.3f, kNear);
    game.RunFrames(5);
    ASSERT_EQ(DrawnLines().size(), 1u);
    ExpectLine(*DrawnLines()[0], {0.3f}, 3);
}

}  // namespace
