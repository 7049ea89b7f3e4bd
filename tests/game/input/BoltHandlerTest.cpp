// The pin of the drawing fixture: at (-3, -6), its box 2 units wide, pulled by a finger.

#include "DrawingFixture.h"

#include "game/input/BoltHandler.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using gametest::GameHarness;
using namespace inputtest;

// Each case loads the drawing scene with its own travel clamp, lets one frame pass, then replays a
// finger that goes down on the pin and moves once a frame. The pin's x is read back after every
// move and compared with the table, so a case covers the lower limit, the upper limit or the
// distance covered in one frame. The two single tests read the limits directly and show that a
// resting finger adds no motion.
constexpr float kNear = 1e-3f;

// finger and pinX run in parallel, one entry a move. With a clamp of 3 the upper limit is -1 - 3 =
// -4, left of the lower limit -3: a finger at -2 gives -4 and one at -3.5 gives -3, so the lower
// limit is the one that wins when both are broken.
struct PullCase {
    const char* name;
    float clamp;                 // maxXPosClamp
    std::vector<Vec2> finger;    // down on the pin, then one move a frame
    std::vector<float> pinX;     // the pin's x after each move
    float pinY = -6.0f;
};

class PinPull : public testing::TestWithParam<PullCase> {};

TEST_P(PinPull, ThePinFollowsTheFingerAlongXWithinItsTravelAndSpeed) {
    const PullCase& c = GetParam();
    GameHarness game;
    ASSERT_TRUE(LoadDrawing(game, {.pinClamp = c.clamp}));
    game.RunFrames(1);
    engine::Transform& pin = game.Engine().Find("Pin")->GetTransform();
    // The press lands on the pin's start, so the first move is measured from there.
    std::vector<Report> touches{{0, "Began", {-3, -6}}};
    for (std::size_t i = 0; i < c.finger.size(); ++i) touches.push_back({static_cast<int>(i) + 1, "Moved", c.finger[i]});
    touches.push_back({static_cast<int>(c.finger.size()) + 1, "Ended", c.finger.back()});
    game.Play(Timeline(touches));
    // Uses up the press in frame 0; after it, frame i + 1 of the timeline is move i.
    game.RunFrames(1);
    for (std::size_t i = 0; i < c.pinX.size(); ++i) {
        game.RunFrames(1);
        EXPECT_NEAR(pin.GetPosition().x, c.pinX[i], kNear) << "after move " << i;
        EXPECT_FLOAT_EQ(pin.GetPosition().y, c.pinY);
    }
    EXPECT_TRUE(Lines(game.Engine()).empty()) << "a held pin draws nothing";
}

// With a 2-wide box the travel runs from -3 to -1 - clamp; the pin covers 2.5 units a frame at most.
INSTANTIATE_TEST_SUITE_P(
    Cases, PinPull,
    testing::Values(PullCase{"FollowsWithinTheTravel", 0.5f, {{-2.5f, -6}, {-2, -6}}, {-2.5f, -2}},
                    PullCase{"NeverLeftOfItsStart", 0.5f, {{-2.5f, -6}, {-3.8f, -6}}, {-2.5f, -3}},
                    PullCase{"StopsAtMaxX", 0.5f, {{-1.8f, -6}, {-0.5f, -5.5f}}, {-1.8f, -1.5f}},
                    PullCase{"VerticalMotionMovesNothing", 0.5f, {{-3, -5}, {-3, -4}}, {-3, -3}},
                    PullCase{"AFastFingerLeavesItBehindUntilItMovesAgain", -6.0f,
                             {{3, -6}, {3.05f, -6}, {3.1f, -6}}, {-0.5f, 2.0f, 3.1f}},
                    PullCase{"AClampWiderThanTheBoxSendsItLeftOfItsStart", 3.0f, {{-2, -6}, {-3.5f, -6}}, {-4, -3}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PinTravel, IsFixedOnTheFirstFrameFromTheBoxWidth) {
    GameHarness game;
    ASSERT_TRUE(LoadDrawing(game, {.pinClamp = 0.5f}));
    game.RunFrames(1);
    const auto* bolt = game.Engine().Find("Pin")->GetComponent<VornGames::BoltHandler>();
    EXPECT_FLOAT_EQ(bolt->MinX(), -3.0f);
    EXPECT_FLOAT_EQ(bolt->MaxX(), -1.5f);
}

// The upper limit is -1 + 6 = 5 here, so only the step of 2.5 holds the pin back: -3 + 2.5 = -0.5.
// The two resting frames would bring it to 3 if the pin chased the finger's place rather than
// answering its moves.
TEST(PinTravel, AStillFingerDoesNotMoveThePin) {
    GameHarness game;
    ASSERT_TRUE(LoadDrawing(game, {.pinClamp = -6.0f}));
    game.RunFrames(1);
    game.Play(Timeline({{0, "Began", {-3, -6}}, {1, "Moved", {3, -6}}, {2, "Stationary", {3, -6}}, {3, "Stationary", {3, -6}},
                        {4, "Ended", {3, -6}}}));
    game.RunFrames(6);
    EXPECT_NEAR(game.Engine().Find("Pin")->GetTransform().GetPosition().x, -0.5f, kNear);
}

}  // namespace
