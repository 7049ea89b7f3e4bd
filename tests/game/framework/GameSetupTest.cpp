// The engine the program builds, driven the way a game test drives it.

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

using gametest::FixturePath;
using gametest::GameHarness;

TEST(GameSetup, AFixtureSceneLoadsAndItsBallFallsOntoTheFloor) {
    GameHarness game;
    ASSERT_TRUE(game.Load(FixturePath("game/framework/fixtures/falling_ball.json")));
    engine::GameObject* ball = game.Engine().Find("Ball");
    ASSERT_NE(ball, nullptr);
    // At 60 frames a second this is 3 seconds, time for the ball to fall and come to rest.
    game.RunFrames(180);
    const float y = ball->GetTransform().GetPosition().y;
    // The two bounds need no exact resting height: below 0 it has left its start, and above -5 the
    // floor has held it.
    EXPECT_LT(y, 0.0f) << "the ball fell";
    EXPECT_GT(y, -5.0f) << "and rests on the floor, not through it";
}

TEST(GameSetup, ATimelineReachesTheInputFromTheNextFrame) {
    GameHarness game;
    ASSERT_TRUE(game.Load(FixturePath("game/framework/fixtures/falling_ball.json")));
    // Frame numbers count from this call, so frame 0 is the next frame run, whatever ran before.
    game.Play(R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 540, "y": 1170}]},
                             {"frame": 2, "touches": [{"id": 0, "phase": "Ended", "x": 540, "y": 1170}]}]})");
    // Just one frame, because Began lasts for the frame in which the touch arrives. The Ended
    // entry at frame 2 is not reached.
    game.RunFrames(1);
    auto& input = engine::Input::Of(game.Engine());
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
}

}  // namespace
