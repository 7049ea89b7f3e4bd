// Swipes, lanes, the sliding move and the floating joystick, played as touches.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/demos/InputManager.h"
#include "game/demos/JoystickMovement.h"
#include "game/utils/VornUtility.h"
#include "tests/support/GameHarness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

using VornGames::InputSystem::InputManager;
using VornGames::InputSystem::JoystickMovement;

namespace {

// One frame record with a single touch, id 0. The doubled braces are how fmt writes a literal
// brace.
std::string Touch(int frame, const char* phase, float x, float y) {
    return fmt::format(R"({{"frame": {}, "touches": [{{"id": 0, "phase": "{}", "x": {}, "y": {}}}]}})", frame, phase,
                       x, y);
}

// A press at (540, 1600) moved by (dx, dy) in the next frame, lifted two frames later.
std::string Swipe(int frame, float dx, float dy) {
    // Records for frame, frame + 1 and frame + 3, with none for the frame between. There is no
    // trailing comma, so callers join several swipes with commas themselves.
    return Touch(frame, "Began", 540, 1600) + "," + Touch(frame + 1, "Moved", 540 + dx, 1600 + dy) + "," +
           Touch(frame + 3, "Ended", 540 + dx, 1600 + dy);
}

// Takes records already joined by commas; a comma left at the end would make the JSON invalid.
std::string Timeline(const std::string& frames) { return R"({"frames": [)" + frames + "]}"; }

class Gestures : public ::testing::Test {
protected:
    // ASSERT macros cannot be used in a constructor, so a failed load marks the test as failed but
    // its body still runs.
    Gestures() { EXPECT_TRUE(game.Load(gametest::FixturePath("game/demos/fixtures/gestures.json"))); }
    engine::Engine& E() { return game.Engine(); }
    float RunnerX() { return E().Find("Runner")->GetTransform().GetPosition().x; }
    gametest::GameHarness game;
};

struct SwipeCase {
    float dx, dy;
    const char* expected;  // "" for none
};

// Returns the first flag found, in the order left, right, up, down, so it would not reveal a
// second flag set in the same frame.
const char* FlagSet(engine::Engine& engine) {
    const InputManager::Gestures& flags = InputManager::Flags(engine);
    if (flags.SwipeLeft) return "left";
    if (flags.SwipeRight) return "right";
    if (flags.SwipeUp) return "up";
    if (flags.SwipeDown) return "down";
    return "";
}

TEST(GestureThresholds, MoreThanOneHundredPixelsIsOneSwipeAlongTheLongerAxisAndTiesGoVertical) {
    // Exactly 100 is not enough. (80, 80) is about 113 long, so it counts although neither axis
    // passes 100, and as a tie it goes vertical. (-90, 60) is about 108 long and goes along x.
    const SwipeCase cases[] = {
        {100.0f, 0.0f, ""},      {100.1f, 0.0f, "right"}, {-100.1f, 0.0f, "left"}, {0.0f, 100.1f, "up"},
        {0.0f, -100.1f, "down"}, {80.0f, 80.0f, "up"},    {-80.0f, -80.0f, "down"}, {-90.0f, 60.0f, "left"},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(fmt::format("offset ({}, {})", c.dx, c.dy));
        // A new game for each case, so no flag or half-finished press carries over from the last
        // one.
        gametest::GameHarness game;
        ASSERT_TRUE(game.Load(gametest::FixturePath("game/demos/fixtures/gestures.json")));
        game.Play(Timeline(Swipe(0, c.dx, c.dy)));
        // This frame plays the press, the next one the move that makes the swipe.
        game.RunFrames(1);
        EXPECT_TRUE(InputManager::Flags(game.Engine()).Tap);  // every press taps, a swipe-to-be too
        EXPECT_STREQ(FlagSet(game.Engine()), "");
        game.RunFrames(1);
        EXPECT_FALSE(InputManager::Flags(game.Engine()).Tap);
        EXPECT_STREQ(FlagSet(game.Engine()), c.expected);
        game.RunFrames(1);  // the press is forgotten: one press, one swipe at most
        EXPECT_STREQ(FlagSet(game.Engine()), "");
    }
}

TEST_F(Gestures, LanesStopAtTheLimitsAndEachMoveEndsExactlyOnItsLane) {
    std::string frames;
    // Runs on through both loops, so the eight swipes start at frames 0, 20, ... 140. The gap lets
    // a lane move finish, since a swipe made during one is lost.
    int f = 0;
    for (int i = 0; i < 3; ++i, f += 20) frames += Swipe(f, 150, 0) + ",";   // the third is past the limit
    for (int i = 0; i < 5; ++i, f += 20) frames += Swipe(f, -150, 0) + ",";  // four from the rightmost lane
    frames.pop_back();
    game.Play(Timeline(frames));
    // Covers the three swipes to the right. Lanes are 3 units apart and end two steps from the
    // middle, hence 6 and a count of 2.
    game.RunFrames(60);
    EXPECT_EQ(RunnerX(), 6.0f);
    EXPECT_EQ(InputManager::Instance(game.Engine())->SwipeCount(), 2);
    // Covers the five swipes to the left: four go from 6 to -6, and the fifth changes nothing.
    game.RunFrames(100);
    EXPECT_EQ(RunnerX(), -6.0f);
    EXPECT_EQ(InputManager::Instance(game.Engine())->SwipeCount(), -2);
    EXPECT_FALSE(InputManager::Instance(game.Engine())->IsMoving());
}

TEST_F(Gestures, ASwipeDuringALaneMoveIsLost) {
    engine::LogCapture log;
    // The second swipe moves in frame 6, while the first lane change is still under way.
    game.Play(Timeline(Swipe(0, 150, 0) + "," + Swipe(5, 150, 0)));
    game.RunFrames(3);
    EXPECT_TRUE(InputManager::Instance(game.Engine())->IsMoving());
    EXPECT_GT(RunnerX(), 0.0f);
    EXPECT_LT(RunnerX(), 3.0f);
    // Long enough for a second move as well, had the swipe been kept for later; the runner still
    // stands one lane from the start.
    game.RunFrames(40);
    EXPECT_EQ(RunnerX(), 3.0f);
    EXPECT_EQ(InputManager::Instance(game.Engine())->SwipeCount(), 1);
    EXPECT_GT(log.Count(engine::LogLevel::Info, "target X : "), 0);
}

TEST_F(Gestures, HoldToMoveFollowsASlidingFingerWithinItsLimits) {
    // Half the screen's width is an axis of 2.5; times speed 30 and 1/60 s: 1.25 units.
    game.Play(Timeline(Touch(0, "Began", 0, 1600) + "," + Touch(1, "Moved", 540, 1600) + "," +
                       Touch(2, "Moved", 540, 1600) + "," + Touch(3, "Ended", 540, 1600) + "," +
                       Touch(4, "Began", 0, 1600) + "," + Touch(5, "Moved", 1080, 1600) + "," +
                       Touch(6, "Moved", 0, 1600) + "," + Touch(7, "Ended", 0, 1600)));
    auto& slider = E().Find("Slider")->GetTransform();
    game.RunFrames(1);
    EXPECT_EQ(slider.GetPosition().x, 0.0f);
    game.RunFrames(1);
    EXPECT_NEAR(slider.GetPosition().x, 1.25f, 1e-5f);
    game.RunFrames(1);  // a finger that rests moves nothing
    EXPECT_NEAR(slider.GetPosition().x, 1.25f, 1e-5f);
    // Plays the lift, a new press at x = 0 and a slide over the full width, worth 2.5 units: 1.25
    // + 2.5 = 3.75, cut to 3. The jump from the old finger place to the new press must not count,
    // or the slider would end at 2.5.
    game.RunFrames(3);  // a long slide stops at x = 3
    EXPECT_EQ(slider.GetPosition().x, 3.0f);
    game.RunFrames(1);  // and back at most to -3
    // The same slide backwards starts from the cut value: 3 - 2.5 = 0.5. An uncut 3.75 would give
    // 1.25.
    EXPECT_NEAR(slider.GetPosition().x, 0.5f, 1e-5f);
    EXPECT_EQ(slider.GetPosition().y, -4.0f);
}

TEST_F(Gestures, TheJoystickDirectionIsAUnitVectorAndAFlatDragIsNoMovement) {
    auto& runner = E().Find("Runner")->GetTransform();
    const JoystickMovement& stick = *JoystickMovement::Instance(game.Engine());
    game.RunFrames(1);  // the joystick's first frame takes its rest place
    // Frame 0 of the timeline is the next frame run after Play, so the frame already spent above
    // does not shift the touches.
    game.Play(Timeline(Touch(0, "Began", 200, 700) + "," + Touch(1, "Moved", 209, 707) + "," +
                       Touch(2, "Moved", 260, 700) + "," + Touch(3, "Moved", 600, 1100) + "," +
                       Touch(4, "Ended", 600, 1100)));
    game.RunFrames(1);
    // The joystick floats: its outer ring jumps to where the finger lands.
    EXPECT_EQ(E().Find("Canvas/Joystick/Outer")->GetTransform().GetPosition().XY(), (engine::Vec2{200, 700}));
    EXPECT_EQ(stick.Radius(), 150.0f);
    game.RunFrames(1);  // 11.4 px: a small deflection, a whole direction
    engine::Vec2 v = VornUtility::VornJoystickInput(runner, true);
    EXPECT_NEAR(v.Length(), 1.0f, 1e-6f);
    // The offset from the press is (9, 7), whose length is the root of 81 + 49 = 130.
    EXPECT_NEAR(v.x, 9.0f / std::sqrt(130.0f), 1e-6f);
    // Passing true also turns the runner: its forward axis follows the stick, with the stick's y
    // laid onto the world's z.
    const engine::Vec3 facing = runner.GetRotation() * engine::Vec3{0, 0, 1};
    EXPECT_NEAR(facing.x, v.x, 1e-5f);
    EXPECT_NEAR(facing.z, v.y, 1e-5f);
    game.RunFrames(1);  // exactly horizontal
    EXPECT_FALSE(stick.IsMoving());
    // The finger is 60 pixels out at the height of the press, yet a drag with no vertical part
    // reads as zero.
    EXPECT_EQ(VornUtility::VornJoystickInput(runner, false), (engine::Vec2{}));
    game.RunFrames(1);  // far: the knob stops at the radius
    // The finger is 400 pixels away on both axes, about 566 in all, so the knob has to be held
    // back to 150.
    const engine::Vec2 knob = E().Find("Canvas/Joystick/Outer/Inner")->GetTransform().GetPosition().XY();
    EXPECT_NEAR(engine::Vec2::Distance(knob, {200, 700}), 150.0f, 1e-3f);
    game.RunFrames(1);
    // Lifting the finger clears the vector and sends the ring back to the rest place taken in the
    // first frame.
    EXPECT_EQ(stick.joystickVector, (engine::Vec2{}));
    EXPECT_EQ(E().Find("Canvas/Joystick/Outer")->GetTransform().GetPosition().XY(), (engine::Vec2{540, 400}));
}

TEST(JoystickInput, WithoutAJoystickItLogsItsErrorAndReturnsZero) {
    // No scene is loaded, so there is no joystick to find.
    gametest::GameHarness game;
    engine::LogCapture log;
    engine::GameObject& player = game.Engine().CreateObject("Player");
    EXPECT_EQ(VornUtility::VornJoystickInput(player.GetTransform(), true), (engine::Vec2{}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "JoystickMovement is not assigned"), 1);
}

}  // namespace
