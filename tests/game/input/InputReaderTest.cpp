// The input reader on the drawing fixture: what a finger draws, what it drags,
// and when the reader says so.

#include "DrawingFixture.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;
using gametest::GameHarness;
using namespace inputtest;

constexpr float kNear = 1e-3f;  // world units lost in the screen-pixel round trip

// The sizes are asserted first so that indexing stays in range. A failure leaves only this helper,
// and the calling test carries on.
void ExpectPoints(const Line& line, const std::vector<Vec2>& expected) {
    ASSERT_EQ(line.Points.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(line.Points[i].x, expected[i].x, kNear) << i;
        EXPECT_NEAR(line.Points[i].y, expected[i].y, kNear) << i;
    }
}

// Holds the engine and the event counters for one test. Call Load first: it puts the fixture in
// place and connects the counters.
class InputReaderTest : public testing::Test {
protected:
    void Load(DrawingSettings settings = {}) {
        ASSERT_TRUE(LoadDrawing(game, settings));
        // Events raised in this first frame are not counted, as the counters are connected after
        // it. Timelines number their frames from the later Play call, so this frame does not shift
        // them.
        game.RunFrames(1);  // first frames: masks built, listeners subscribed
        counts.Listen(Reader(game.Engine()));
    }
    GameHarness game;
    EventCounts counts;
};

// Five touch points from x = -2 to 0 give a line of four, because the touch-down only opens it.
// The used length is nevertheless 4 * 0.5 = 2, since the way from the touch-down to the first
// point is charged as well.
TEST_F(InputReaderTest, AStrokeDrawsALineFromTheFirstMovedPointAndCountsTheWholeTravel) {
    Load();
    game.Play(Stroke(Walk({-2.0f, 0.0f}, {0.5f, 0.0f}, 5)));
    game.RunFrames(1);
    EXPECT_TRUE(Reader(game.Engine()).IsSketching());
    // The finger is lifted in frame 5, so 1 + 5 frames take in the whole stroke.
    game.RunFrames(5);
    ASSERT_EQ(Lines(game.Engine()).size(), 1u);
    const Line& line = *Lines(game.Engine())[0];
    ExpectPoints(line, {{-1.5f, 0.0f}, {-1.0f, 0.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f}});
    EXPECT_EQ(line.GetComponent<engine::LineRenderer>()->GetPositionCount(), 4) << "drawn on screen";
    EXPECT_NEAR(Reader(game.Engine()).CurrentLineTotalLength, 2.0f, kNear) << "the touch-down point counts too";
    EXPECT_EQ(counts.sketchBegins, 1);
    EXPECT_FALSE(Reader(game.Engine()).IsSketching());
    // CurrentLine still refers to the finished line after the finger is gone, so IsSketching is
    // what tells whether a stroke is open.
    EXPECT_EQ(Reader(game.Engine()).CurrentLine.Get(), &line);
}

// In-plane rays see edges: the line is in the physics world as soon as its second point is taken.
TEST_F(InputReaderTest, APointTakenInAFrameIsSolidForTheNextPhysicsStep) {
    Load();
    game.Play(Stroke({{-1.0f, 0.0f}, {-0.5f, 0.0f}, {0.5f, 0.0f}}));
    game.RunFrames(2);  // down, then the first point
    auto& physics = engine::Physics2D::Of(game.Engine());
    const engine::LayerMask lineLayer = game.Engine().GetLayers().GetMask("Line");
    // The ray goes down from (0, 1) to (0, -1) and meets y = 0 between the points at -0.5 and 0.5.
    // With only the first of them there is no segment to hit.
    EXPECT_FALSE(physics.Raycast({0.0f, 1.0f}, {0.0f, -1.0f}, 2.0f, lineLayer)) << "one point has no shape";
    game.RunFrames(1);  // the second point
    EXPECT_TRUE(physics.Raycast({0.0f, 1.0f}, {0.0f, -1.0f}, 2.0f, lineLayer));
}

TEST_F(InputReaderTest, ABallFallsOntoTheDrawnLineAndStaysOnIt) {
    Load();
    engine::GameObject& ball = game.Engine().CreateObject("Ball");
    ball.SetLayer(game.Engine().GetLayers().NameToLayer("Ball"));
    ball.GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    ball.AddComponent<engine::Rigidbody2D>();
    ball.AddComponent<engine::CircleCollider2D>().SetRadius(0.2f);
    game.Play(Stroke(Walk({-2.0f, 0.0f}, {0.5f, 0.0f}, 9)));
    game.RunFrames(120);
    // The line lies at y = 0, so a ball of radius 0.2 comes to rest with its centre at 0.2.
    EXPECT_NEAR(ball.GetTransform().GetPosition().y, 0.2f, 0.05f);
}

// One row of the table below: the touches, and the state expected once the last of them has been
// handled. `points` is not looked at when no line is expected.
struct StrokeCase {
    const char* name;
    std::vector<Report> touches;
    int lines;               // lines made
    std::vector<Vec2> points;  // of the last line
    float used;              // CurrentLineTotalLength
};

class StrokeShapes : public InputReaderTest, public testing::WithParamInterface<StrokeCase> {};

TEST_P(StrokeShapes, TheLineAndTheUsedLengthFollowTheSurfaceAndTheBlockedAreas) {
    Load();
    const StrokeCase& c = GetParam();
    game.Play(Timeline(c.touches));
    // Frames count from 0, so a report in frame n needs n + 1 frames; one more shows that nothing
    // changes afterwards.
    game.RunFrames(c.touches.back().frame + 2);
    const auto lines = Lines(game.Engine());
    ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
    // The event comes once for each line, not for each point, and not for strokes that open
    // nothing.
    EXPECT_EQ(counts.sketchBegins, c.lines);
    if (!lines.empty()) ExpectPoints(*lines.back(), c.points);
    EXPECT_NEAR(Reader(game.Engine()).CurrentLineTotalLength, c.used, kNear);
    EXPECT_FALSE(Reader(game.Engine()).IsSketching());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrokeShapes,
    testing::Values(
        StrokeCase{"TapMakesALineWithoutPoints", {{0, "Began", {0, 0}}, {2, "Ended", {0, 0}}}, 1, {}, 0.0f},
        StrokeCase{"StartOnTheBlockedAreaOpensNothing",
                   {{0, "Began", {3, 6}}, {1, "Moved", {1, 6}}, {2, "Moved", {0, 6}}, {3, "Ended", {0, 6}}}, 0, {}, 0.0f},
        StrokeCase{"StartOffTheSurfaceOpensNothing",
                   {{0, "Began", {4.3f, 0}}, {1, "Moved", {3, 0}}, {2, "Moved", {2, 0}}, {3, "Ended", {2, 0}}}, 0, {}, 0.0f},
        StrokeCase{"MovingOntoTheBlockClosesAndBackDoesNotReopen",
                   {{0, "Began", {0, 6}}, {1, "Moved", {1, 6}}, {2, "Moved", {2.5f, 6}}, {3, "Moved", {1, 5}},
                    {4, "Moved", {0, 5}}, {5, "Ended", {0, 5}}},
                   1, {{1, 6}}, 1.0f},
        StrokeCase{"OffTheSurfaceAndBackJoinsStraightAndCountsFromTheLastPoint",
                   {{0, "Began", {3, -2}}, {1, "Moved", {3.5f, -2}}, {2, "Moved", {4.3f, -2}}, {3, "Moved", {4.4f, -1}},
                    {4, "Moved", {2.5f, -2}}, {5, "Ended", {2.5f, -2}}},
                   1, {{3.5f, -2}, {2.5f, -2}}, 1.5f},
        StrokeCase{"StillFingerAddsNothing",
                   {{0, "Began", {0, 0}}, {1, "Moved", {1, 0}}, {2, "Stationary", {1, 0}}, {3, "Stationary", {1, 0}},
                    {4, "Ended", {1, 0}}},
                   1, {{1, 0}}, 1.0f},
        StrokeCase{"TooNearPointsAreDroppedButTheirTravelCounts",
                   {{0, "Began", {0, 0}}, {1, "Moved", {0.1f, 0}}, {2, "Moved", {0.2f, 0}}, {3, "Moved", {0.3f, 0}},
                    {4, "Ended", {0.3f, 0}}},
                   1, {{0.1f, 0}, {0.3f, 0}}, 0.3f}),
    [](const auto& info) { return std::string(info.param.name); });

// The stroke fills frames 0 to 4, yet ten frames bring ten refusals: the reader reports an empty
// budget without a finger on the screen too.
TEST_F(InputReaderTest, ABudgetOfZeroDrawsNothingAndSaysSoEveryFrame) {
    Load({.budget = 0.0f});
    game.Play(Stroke(Walk({0, 0}, {0.5f, 0}, 4)));
    game.RunFrames(10);
    EXPECT_TRUE(Lines(game.Engine()).empty());
    EXPECT_EQ(counts.sketchBegins, 0);
    EXPECT_EQ(counts.notAllowed, 10);
}

// The budget is compared before a move, not after it. At 0.8 of 1.0 the next move is still let in
// and takes the length to 1.2; only then is drawing refused.
TEST_F(InputReaderTest, TheMoveThatCrossesTheBudgetIsAppliedInFullAndTheNextFrameIsRefused) {
    Load({.budget = 1.0f, .cut = 1});
    game.Play(Stroke(Walk({0, 0}, {0.4f, 0}, 6)));
    game.RunFrames(4);  // down, then 0.4, 0.8, 1.2
    EXPECT_EQ(counts.notAllowed, 0);
    EXPECT_NEAR(Reader(game.Engine()).CurrentLineTotalLength, 1.2f, kNear);
    game.RunFrames(1);
    EXPECT_EQ(counts.notAllowed, 1);
    // The finger goes on to 1.6 and 2.0 in refused frames, and neither place becomes a point.
    game.RunFrames(3);
    ExpectPoints(*Lines(game.Engine())[0], {{0.4f, 0}, {0.8f, 0}, {1.2f, 0}});
    EXPECT_EQ(counts.notAllowed, 4);
}

// The budget of 0 turns the refusal count into a probe: it goes up in each frame in which the draw
// step runs, so an unchanged count means the step was skipped.
TEST_F(InputReaderTest, ATouchOnThePinTakesItAndDrawsNothingUntilItEnds) {
    Load({.budget = 0.0f});
    const int before = counts.notAllowed;
    game.Play(Timeline({{0, "Began", {-3, -6}}, {1, "Moved", {-2.5f, -6}}, {2, "Moved", {-2, -6}}, {3, "Ended", {-2, -6}}}));
    game.RunFrames(3);
    EXPECT_EQ(counts.pinPulls, 1);
    EXPECT_NE(Reader(game.Engine()).CurrentIClickable(), nullptr);
    EXPECT_EQ(counts.notAllowed, before) << "no draw step while the pin is held";
    EXPECT_NEAR(game.Engine().Find("Pin")->GetTransform().GetPosition().x, -2.0f, kNear);
    // This is the frame of the release. The pin is let go before the draw step, which therefore
    // runs again in the same frame.
    game.RunFrames(1);
    EXPECT_EQ(Reader(game.Engine()).CurrentIClickable(), nullptr);
    EXPECT_EQ(counts.notAllowed, before + 1) << "released first, then the draw step runs";
}

// The knob can be dragged but has no IClickable, and only a clickable keeps a touch from drawing.
// The line opens in the touch-down frame itself.
TEST_F(InputReaderTest, ATouchOnADraggableWithoutAClickableDrawsAtOnce) {
    Load();
    game.Play(Stroke(Walk({3, -6}, {-0.5f, 0}, 3)));
    game.RunFrames(1);
    EXPECT_EQ(counts.sketchBegins, 1);
    EXPECT_EQ(counts.pinPulls, 0);
    game.RunFrames(4);
    ExpectPoints(*Lines(game.Engine())[0], {{2.5f, -6}, {2, -6}});
}

// The event has no memory of having been raised: two taps bring two, and neither opens a line,
// although the budget would allow it.
TEST_F(InputReaderTest, EveryTouchOnThePinSaysSo) {
    Load();
    game.Play(Timeline({{0, "Began", {-3, -6}}, {1, "Ended", {-3, -6}}, {3, "Began", {-3, -6}}, {4, "Ended", {-3, -6}}}));
    game.RunFrames(6);
    EXPECT_EQ(counts.pinPulls, 2);
    EXPECT_TRUE(Lines(game.Engine()).empty());
}

// 1.2 s of moving frames at 1/60 s: the 73rd moving frame runs the time out.
struct TutorialTimeCase {
    const char* name;
    std::vector<int> movesPerStroke;
    int raisesExpected;
};

class DrawLearned : public InputReaderTest, public testing::WithParamInterface<TutorialTimeCase> {};

TEST_P(DrawLearned, ComesOnTheSeventyThirdMovingFrameAndThenEveryMovingFrame) {
    // Far more than the strokes use: the longest is 80 * 0.08 = 6.4 units, so no moving frame is
    // lost to a refusal.
    Load({.budget = 1000.0f});
    std::vector<Report> touches;
    int frame = 0;
    float y = -8.0f;
    for (int moves : GetParam().movesPerStroke) {
        touches.push_back({frame++, "Began", {-3.5f, y}});
        // 80 steps of 0.08 from x = -3.5 end at 2.9, still on the surface. The rows at y = -8 and
        // -7 also pass below the pin.
        for (int i = 1; i <= moves; ++i) touches.push_back({frame++, "Moved", {-3.5f + 0.08f * static_cast<float>(i), y}});
        // A frame with the finger down but still. If it added time, the case with 72 moves would
        // reach its 73rd frame here and fail.
        touches.push_back({frame++, "Stationary", {-3.5f + 0.08f * static_cast<float>(moves), y}});
        touches.push_back({frame++, "Ended", {-3.5f + 0.08f * static_cast<float>(moves), y}});
        y += 1.0f;
        // Leaves one frame without a touch between two strokes.
        ++frame;
    }
    game.Play(Timeline(touches));
    game.RunFrames(frame + 1);
    EXPECT_EQ(counts.drawLearned, GetParam().raisesExpected);
}

// 72 frames of 1/60 s are not yet enough for 1.2 s, so 80 moves raise the event 80 - 72 = 8 times.
// The last case splits 40 + 33 = 73 over two strokes and gets one, so lifting the finger does not
// reset the time.
INSTANTIATE_TEST_SUITE_P(Cases, DrawLearned,
                         testing::Values(TutorialTimeCase{"SeventyTwoMovesAreNotEnough", {72}, 0},
                                         TutorialTimeCase{"TheSeventyThirdIsTheFirst", {73}, 1},
                                         TutorialTimeCase{"ThenEveryMovingFrame", {80}, 8},
                                         TutorialTimeCase{"TimeAddsUpAcrossStrokes", {40, 33}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// A touch that is gone always lets go of the stroke and the pin, also in a
// frame the budget blocks: the next touch draws a line of its own.
class TouchGone : public InputReaderTest, public testing::WithParamInterface<const char*> {};

// Three moves of 0.4 use 1.2 of a budget of 1, so the frame in which the touch ends is one that
// may not draw. The end must be handled all the same, or the touch at (0, 3) would continue the
// old line.
TEST_P(TouchGone, InABlockedFrameStillClosesTheStroke) {
    Load({.budget = 1.0f, .cut = 2});
    const char* end = GetParam();
    game.Play(Timeline({{0, "Began", {-3, 0}}, {1, "Moved", {-2.6f, 0}}, {2, "Moved", {-2.2f, 0}}, {3, "Moved", {-1.8f, 0}},
                        {4, end, {-1.8f, 0}},  // 1.2 used: this frame trims instead of drawing
                        {6, "Began", {0, 3}}, {7, "Moved", {0.4f, 3}}, {8, "Ended", {0.4f, 3}}}));
    game.RunFrames(10);
    const auto lines = Lines(game.Engine());
    ASSERT_EQ(lines.size(), 2u);
    for (Vec2 p : lines[0]->Points) EXPECT_NEAR(p.y, 0.0f, kNear) << "the old line drags no ink to the new touch";
    ExpectPoints(*lines[1], {{0.4f, 3}});
}

// The second touch moves through places to the right of the pin. A pin that was still held would
// follow it, so an unchanged x shows that the first touch let go.
TEST_P(TouchGone, LetsGoOfThePin) {
    Load();
    const float pinX = game.Engine().Find("Pin")->GetTransform().GetPosition().x;
    game.Play(Timeline({{0, "Began", {-3, -6}}, {1, GetParam(), {-3, -6}},
                        {3, "Began", {0, 0}}, {4, "Moved", {-2, -5}}, {5, "Moved", {-1, -6}}, {6, "Ended", {-1, -6}}}));
    game.RunFrames(8);
    EXPECT_FLOAT_EQ(game.Engine().Find("Pin")->GetTransform().GetPosition().x, pinX);
    ASSERT_EQ(Lines(game.Engine()).size(), 1u);
    ExpectPoints(*Lines(game.Engine())[0], {{-2, -5}, {-1, -6}});
}

// Runs both tests with each phase, because a touch cancelled by the system must let go just like a
// lifted finger.
INSTANTIATE_TEST_SUITE_P(Phases, TouchGone, testing::Values("Ended", "Canceled"));

}  // namespace
