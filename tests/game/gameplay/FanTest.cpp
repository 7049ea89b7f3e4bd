// A fan pushes the balls inside its box along its up axis, only while they are
// inside and only while it runs; a timer or a press on its housing switches it.

#include "tests/game/gameplay/GameplayScene.h"
#include "tests/game/input/DrawingFixture.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/DrawList.h"
#include "game/gameplay/Fan.h"
#include "game/gameplay/FanPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Vec2;
using gametest::BallAt;
using gametest::GameHarness;

namespace {

// A fan at (x, y) turned `rotation` degrees, with its Fan fields as JSON text.
std::string FanAt(float x, float y, float rotation, const std::string& fields, const std::string& layer = "Obstacle") {
    return fmt::format(R"({{"name": "Fan", "layer": "{}", "position": [{}, {}], "rotation": {}, "components": [
        {{"type": "BoxCollider2D"}}, {{"type": "Fan", {}}}]}})",
                       layer, x, y, rotation, fields);
}

VornGames::Fan& FanOf(GameHarness& game) { return *game.Engine().Find("Fan")->GetComponent<VornGames::Fan>(); }

struct PushCase {
    const char* name;
    float rotation;  // of the fan at the origin; its box 2 wide and 4 long
    Vec2 ball;       // where the ball starts, inside the box
    Vec2 push;       // unit direction of the push
};

class FanPush : public testing::TestWithParam<PushCase> {};

// Force 12 on a ball of mass 1 for 10 steps: 2.4 units a second along the push,
// on top of what gravity does.
TEST_P(FanPush, ABallInsideTheBoxGainsTheForceAlongTheFansUpAxis) {
    const PushCase& c = GetParam();
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, FanAt(0, 0, c.rotation, R"("size": [2, 4], "force": 12)") + "," +
                                              BallAt("B", "Water", c.ball.x, c.ball.y)));
    auto& rb = gametest::BallNamed(game, "B")->Rb();
    game.RunFrames(1);  // 5 ticks of 6 a step: no step yet
    const Vec2 before = rb.GetVelocity();
    game.RunFrames(12);  // 10 steps
    const Vec2 gained = rb.GetVelocity() - before - Vec2{0.0f, -9.81f * 0.2f};
    EXPECT_NEAR(gained.x, 2.4f * c.push.x, 0.05f);
    EXPECT_NEAR(gained.y, 2.4f * c.push.y, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Directions, FanPush,
                         testing::Values(PushCase{"Up", 0.0f, {0.3f, 1.5f}, {0, 1}},
                                         PushCase{"Right", -90.0f, {1.5f, 0.3f}, {1, 0}},
                                         PushCase{"Left", 90.0f, {-2.0f, -0.5f}, {-1, 0}},
                                         PushCase{"Down", 180.0f, {0.5f, -3.0f}, {0, -1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FanTest, OnlyTheBallsWhoseCentreIsInsideThePushedBoxArePushed) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, FanAt(0, 0, 0, R"("size": [2, 4], "force": 30)") + "," +
                                              BallAt("Beside", "Water", 1.3f, 2) + "," + BallAt("Above", "Water", 0, 4.5f) +
                                              "," + BallAt("Behind", "Water", -3, 0)));
    const VornGames::Fan& fan = FanOf(game);
    EXPECT_TRUE(fan.Covers({0.99f, 0.01f}));
    EXPECT_TRUE(fan.Covers({-0.99f, 3.99f}));
    EXPECT_FALSE(fan.Covers({0.0f, -0.01f})) << "nothing behind the mouth";
    EXPECT_FALSE(fan.Covers({1.01f, 2.0f}));
    EXPECT_FALSE(fan.Covers({0.0f, 4.01f}));
    game.RunFrames(13);  // 10 steps
    for (const char* name : {"Beside", "Above", "Behind"})
        EXPECT_NEAR(gametest::BallNamed(game, name)->Rb().GetVelocity().y, -9.81f * 0.2f, 1e-3f) << name << " falls as if there were no fan";
}

// Blowing sideways at a ball without gravity: it speeds up while inside, then
// keeps the speed it left with (no drag), never pushed again once out.
TEST(FanTest, ABallThatLeavesTheBoxIsPushedNoMore) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, FanAt(0, 0, -90, R"("size": [2, 3], "force": 40)") + "," +
                                              R"({"template": "WaterBall", "name": "B", "position": [0.3, 0],
                                                  "overrides": {"": {"Rigidbody2D": {"gravityScale": 0}}}})"));
    auto& rb = gametest::BallNamed(game, "B")->Rb();
    game.RunFrames(40);
    ASSERT_GT(rb.GetPosition().x, 3.5f) << "out of the box";
    const float leaving = rb.GetVelocity().x;
    // From x 0.3 to 3 under 40 units a second squared: about 14.7 units a second.
    EXPECT_NEAR(leaving, std::sqrt(2.0f * 40.0f * 2.7f), 0.8f);
    game.RunFrames(10);
    EXPECT_FLOAT_EQ(rb.GetVelocity().x, leaving) << "no push and no drag past the box's end";
}

TEST(FanTest, TheHousingIsSolidWhereItIsDrawnAndHoldsABallWhileTheFanIsOff) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, FanAt(0, 0, 0, R"("size": [2, 3], "force": 12, "startsOn": false, "button": true)",
                                                "Draggable") +
                                              "," + BallAt("B", "Water", 0.2f, 1.5f)));
    const auto& housing = *game.Engine().Find("Fan")->GetComponent<engine::BoxCollider2D>();
    EXPECT_EQ(housing.GetSize(), (Vec2{2.0f + 2.0f * VornGames::FanPicture::kHousingOverhang, VornGames::FanPicture::kHousingDepth}));
    EXPECT_EQ(housing.GetOffset(), (Vec2{0.0f, -0.5f * VornGames::FanPicture::kHousingDepth}));
    const std::vector<Vec2> drawn = FanOf(game).HousingCorners();
    EXPECT_NEAR(drawn[0].y, -VornGames::FanPicture::kHousingDepth, 1e-5f);
    EXPECT_NEAR(drawn[2].y, 0.0f, 1e-5f);
    game.RunFrames(90);
    EXPECT_NEAR(gametest::BallNamed(game, "B")->Rb().GetPosition().y, 0.2f, 0.02f) << "rests on the mouth";
}

// A weightless ball in a fan of force 1 on a timer of 0.5 s on, 1 s off: it
// gains 0.02 units a second in each step the fan runs and nothing while it is off.
TEST(FanTest, ATimerRunsThePeriodsInWholeStepsAndAnOffFanPushesNothing) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, FanAt(0, -4, 0, R"("size": [2, 9], "force": 1, "onDuration": 0.5, "offDuration": 1)") +
                                              R"(, {"template": "WaterBall", "name": "B", "position": [0, -3.5],
                                                    "overrides": {"": {"Rigidbody2D": {"gravityScale": 0}}}})"));
    VornGames::Fan& fan = FanOf(game);
    auto& rb = gametest::BallNamed(game, "B")->Rb();
    std::vector<int> flips;  // the step counts after which the fan had flipped
    bool was = fan.IsOn();
    EXPECT_TRUE(was);
    int steps = 0;
    while (steps < 200) {
        const float vy = rb.GetVelocity().y;
        game.RunFrames(1);
        if (game.Engine().StepsInLastFrame() == 0) continue;
        ++steps;
        if (fan.IsOn() != was) flips.push_back(steps);
        // The flip comes at the end of a period's last step: that step is pushed.
        EXPECT_NEAR(rb.GetVelocity().y - vy, was ? 0.02f : 0.0f, 1e-5f) << "step " << steps;
        was = fan.IsOn();
    }
    EXPECT_EQ(flips, (std::vector<int>{25, 75, 100, 150, 175}));
}

// Held still by a fan that balances gravity, a ball falls asleep; switched
// off, the fan wakes it, so it falls instead of hanging in the air.
TEST(FanTest, ABallTheAirHeldStillFallsWhenTheFanStops) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, FanAt(0, -4, 0, R"("size": [2, 9], "force": 9.81, "onDuration": 2, "offDuration": 2)") +
                                              "," + BallAt("B", "Water", 0, 0)));
    auto& rb = gametest::BallNamed(game, "B")->Rb();
    game.RunFrames(110);
    EXPECT_TRUE(FanOf(game).IsOn());
    EXPECT_NEAR(rb.GetPosition().y, 0.0f, 1e-3f);
    game.RunFrames(30);
    EXPECT_FALSE(FanOf(game).IsOn());
    EXPECT_LT(rb.GetPosition().y, -0.3f);
}

TEST(FanTest, APressOnTheHousingSwitchesAButtonFanAndDrawsNothing) {
    using namespace inputtest;
    for (const bool button : {true, false}) {
        GameHarness game;
        ASSERT_TRUE(LoadPatched(game, "game/input/fixtures/drawing.json", [&](nlohmann::json& scene) {
            scene["objects"].push_back(nlohmann::json::parse(FanAt(0, -2, 0, fmt::format(R"("size": [2, 3], "force": 12, "button": {})", button),
                                                               "Draggable")));
        }));
        game.RunFrames(1);
        const VornGames::Fan& fan = FanOf(game);
        game.Play(Timeline({{0, "Began", {0.3f, -2.2f}}, {1, "Moved", {1.5f, -1.0f}}, {2, "Ended", {1.5f, -1.0f}}}));
        game.RunFrames(4);
        EXPECT_EQ(fan.IsOn(), !button) << (button ? "a press switches it off" : "a fan without a button ignores it");
        EXPECT_TRUE(Lines(game.Engine()).empty()) << "a press on the housing is not a stroke";
        game.Play(Timeline({{0, "Began", {0.0f, -1.0f}}, {1, "Ended", {0.0f, -1.0f}}}));
        game.RunFrames(3);
        EXPECT_EQ(fan.IsOn(), !button) << "a press in the moving air is not a press on the switch";
    }
}

struct Mistake {
    const char* fields;
    const char* layer;
    const char* field;  // the field the one error names
};

struct Issues : engine::SceneIssues {
    std::vector<std::string> errors;
    void Error(std::string_view field, std::string_view what) override { errors.push_back(fmt::format("{}: {}", field, what)); }
    void Warn(std::string_view, std::string_view) override {}
};

TEST(FanTest, TheSceneCheckRefusesAFanThatCannotWork) {
    const Mistake mistakes[] = {
        {R"("size": [2, 3], "force": 0)", "Obstacle", "force"},
        {R"("size": [2, 3], "force": -5)", "Obstacle", "force"},
        {R"("size": [2, 3], "force": 61)", "Obstacle", "force"},
        {R"("size": [2, 3], "force": 10, "onDuration": 1)", "Obstacle", "offDuration"},
        {R"("size": [2, 3], "force": 10, "offDuration": 1)", "Obstacle", "onDuration"},
        {R"("size": [2, 3], "force": 10, "startsOn": false)", "Obstacle", "startsOn"},
        {R"("size": [2, 3], "force": 10, "button": true)", "Obstacle", "button"},
    };
    for (const Mistake& m : mistakes) {
        GameHarness game;
        ASSERT_TRUE(gametest::LoadScene(game, FanAt(0, 0, 0, m.fields, m.layer)));
        Issues issues;
        FanOf(game).CheckScene(issues);
        ASSERT_EQ(issues.errors.size(), 1u) << m.fields;
        EXPECT_EQ(issues.errors[0].rfind(std::string(m.field) + ": ", 0), 0u) << issues.errors[0];
    }
    for (const char* good : {R"("size": [2, 3], "force": 60)", R"("size": [2, 3], "force": 5, "startsOn": false, "onDuration": 1, "offDuration": 2)"}) {
        GameHarness game;
        ASSERT_TRUE(gametest::LoadScene(game, FanAt(0, 0, 0, good)));
        Issues issues;
        FanOf(game).CheckScene(issues);
        EXPECT_TRUE(issues.errors.empty()) << good << ": " << issues.errors[0];
    }
    GameHarness game;
    EXPECT_FALSE(gametest::LoadScene(game, FanAt(0, 0, 0, R"("size": [0, 3], "force": 5)"))) << "a box of no width";
}

// The picture: air lines that move from one moment to the next while the fan
// runs, and none while it is off; the housing and hub either way.
TEST(FanPictureTest, AirMovesWhileTheFanRunsAndStopsWhenItIsOff) {
    const auto paint = [](bool on, float time) {
        engine::DrawList list;
        VornGames::FanPicture picture;
        picture.size = {2.0f, 4.0f};
        picture.on = on;
        picture.force = 20.0f;
        picture.time = time;
        picture.Paint(list, engine::Affine2::Scaling({100.0f, 100.0f}));
        return list.Vertices();
    };
    const auto first = paint(true, 1.0f), later = paint(true, 1.1f), off = paint(false, 1.0f), offLater = paint(false, 1.1f);
    EXPECT_GT(first.size(), off.size() + 40) << "air lines only while on";
    bool moved = false;
    for (std::size_t i = 0; i < std::min(first.size(), later.size()) && !moved; ++i) moved = !(first[i].position == later[i].position);
    EXPECT_TRUE(moved);
    ASSERT_EQ(off.size(), offLater.size());
    for (std::size_t i = 0; i < off.size(); ++i) EXPECT_EQ(off[i].position, offLater[i].position) << "nothing turns while off";
    float top = -1e9f;
    for (const auto& v : first) top = std::max(top, v.position.y);
    EXPECT_LE(top, 400.0f + 2.0f) << "the air stays inside the box";
}

}  // namespace
