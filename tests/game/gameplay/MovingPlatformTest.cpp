// A moving platform travels its path back and forth at its speed, and the balls
// on it ride along: lifted without sinking into it, lowered without being left
// hanging, carried sideways in a cart.

#include "tests/game/gameplay/GameplayScene.h"

#include "engine/physics2d/Rigidbody2D.h"
#include "game/gameplay/MovingPlatform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using engine::Vec2;
using gametest::BallAt;
using gametest::GameHarness;

namespace {

constexpr float kRadius = 0.2f;
constexpr float kHalfThick = 0.1f;  // the bar is 0.2 thick

// A bar `width` wide at (x, y) with its MovingPlatform fields, and optional lips
// at its ends (children, so they ride on its body) that make it a cart.
std::string Platform(float x, float y, const std::string& fields, float width = 2.0f, bool lips = false,
                     const std::string& bodyType = "Kinematic") {
    std::string children;
    if (lips) {
        children = fmt::format(R"(, "children": [
            {{"name": "LeftLip", "position": [{}, 0.3], "components": [{{"type": "BoxCollider2D", "size": [0.15, 0.8]}}]}},
            {{"name": "RightLip", "position": [{}, 0.3], "components": [{{"type": "BoxCollider2D", "size": [0.15, 0.8]}}]}}])",
                               -width / 2, width / 2);
    }
    return fmt::format(R"({{"name": "Bar", "position": [{}, {}], "components": [
        {{"type": "Rigidbody2D", "bodyType": "{}"}}, {{"type": "BoxCollider2D", "size": [{}, 0.2]}},
        {{"type": "MovingPlatform", {}}}]{}}})",
                       x, y, bodyType, width, fields, children);
}

VornGames::MovingPlatform& PlatformOf(GameHarness& game) {
    return *game.Engine().Find("Bar")->GetComponent<VornGames::MovingPlatform>();
}

Vec2 BarAt(GameHarness& game) {
    const engine::Vec3 p = game.Engine().Find("Bar")->GetTransform().GetPosition();
    return {p.x, p.y};
}

// Runs frames until `steps` physics steps have passed.
void RunSteps(GameHarness& game, int steps) {
    while (steps > 0) {
        game.RunFrames(1);
        steps -= game.Engine().StepsInLastFrame();
    }
}

TEST(MovingPlatformTest, TravelsThePathThereAndBackWaitingAtEachEnd) {
    GameHarness game;
    // From (0, 0) to (2, 0), then up to (2, 1): 3 units at 1.5 a second, 0.5 s at each end.
    ASSERT_TRUE(gametest::LoadScene(game, Platform(0, 0, R"("points": [[2, 0], [2, 1]], "speed": 1.5, "waitAtEnds": 0.5)")));
    const VornGames::MovingPlatform& bar = PlatformOf(game);
    EXPECT_DOUBLE_EQ(bar.RoundTrip(), 2.0 * (2.0 + 0.5));
    struct At {
        int steps;
        Vec2 where;
    };
    // Steps of 0.02 s: 25 waiting, then 1.5 units a second.
    const At table[] = {{25, {0, 0}},   {50, {0.75f, 0}}, {75, {1.5f, 0}},  {100, {2, 0.25f}}, {125, {2, 1}},
                        {150, {2, 1}},  {175, {2, 0.25f}}, {225, {0.75f, 0}}, {250, {0, 0}},  {275, {0, 0}},
                        {300, {0.75f, 0}}};
    int done = 0;
    for (const At& at : table) {
        RunSteps(game, at.steps - done);
        done = at.steps;
        EXPECT_NEAR(BarAt(game).x, at.where.x, 1e-3f) << "after " << at.steps << " steps";
        EXPECT_NEAR(BarAt(game).y, at.where.y, 1e-3f) << "after " << at.steps << " steps";
        const Vec2 p = bar.PositionAt(at.steps * 0.02);
        EXPECT_NEAR(p.x, at.where.x, 1e-3f);
        EXPECT_NEAR(p.y, at.where.y, 1e-3f);
    }
}

// Three balls resting on a bar lifted 4 units: none sinks into the bar on the
// way, at a walk and at the fastest speed allowed, and once the bar has stopped
// (a fast one throws them up a little) each is back on top of it.
TEST(MovingPlatformTest, ALiftCarriesItsBallsUpWithoutThemSinkingIn) {
    for (const float speed : {1.0f, 3.0f, VornGames::MovingPlatform::kMaxSpeed}) {
        GameHarness game;
        ASSERT_TRUE(gametest::LoadScene(game, Platform(0, -4, fmt::format(R"("points": [[0, 4]], "speed": {}, "waitAtEnds": 3)", speed)) +
                                                  "," + BallAt("A", "Water", -0.5f, -3.69f) + "," + BallAt("B", "Water", 0, -3.69f) +
                                                  "," + BallAt("C", "Water", 0.5f, -3.69f)));
        RunSteps(game, 150);  // settled during the first wait
        const int travel = static_cast<int>(std::ceil(4.0f / speed / 0.02f));
        float deepest = 1e9f;
        for (int step = 0; step < travel + 140; ++step) {
            RunSteps(game, 1);
            for (const char* name : {"A", "B", "C"})
                deepest = std::min(deepest, gametest::BallNamed(game, name)->Rb().GetPosition().y - (BarAt(game).y + kHalfThick));
        }
        EXPECT_NEAR(BarAt(game).y, 0.0f, 1e-3f);
        EXPECT_GT(deepest, 0.75f * kRadius) << "at " << speed << " units a second a ball sank into the bar";
        for (const char* name : {"A", "B", "C"}) {
            const Vec2 p = gametest::BallNamed(game, name)->Rb().GetPosition();
            EXPECT_NEAR(p.y, kHalfThick + kRadius, 0.03f) << name << " at " << speed << " rides on top";
            EXPECT_LT(std::fabs(p.x), 1.0f) << name << " stays on the bar";
        }
    }
}

// Lowered at 2 units a second, the balls come down with the bar: they fall
// behind it only while gravity brings them up to its speed (0.2 s, 0.2 units),
// then ride on it all the way.
TEST(MovingPlatformTest, ABarGoingDownTakesItsBallsWithIt) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Platform(0, 3, R"("points": [[0, -5]], "speed": 2, "waitAtEnds": 1)") + "," +
                                              BallAt("A", "Water", -0.3f, 3.31f) + "," + BallAt("B", "Water", 0.3f, 3.31f)));
    RunSteps(game, 50);
    float widest = 0.0f, widestLater = 0.0f;
    for (int step = 0; step < 130; ++step) {
        RunSteps(game, 1);
        for (const char* name : {"A", "B"}) {
            const float gap = gametest::BallNamed(game, name)->Rb().GetPosition().y - (BarAt(game).y + kHalfThick + kRadius);
            widest = std::max(widest, gap);
            if (step >= 25) widestLater = std::max(widestLater, gap);
        }
    }
    EXPECT_NEAR(BarAt(game).y, -2.0f, 1e-3f);
    EXPECT_LT(widest, 0.25f);
    EXPECT_LT(widestLater, 0.03f);
    for (const char* name : {"A", "B"}) EXPECT_NEAR(gametest::BallNamed(game, name)->Rb().GetPosition().y, -2.0f + 0.3f, 0.03f) << name;
}

// A cart (a bar with a lip at each end) crossing 5 units and back: its balls
// stay in it all the way and come home with it. A ball rolls on a flat bar, so
// the lips are what keeps it aboard at each start and stop.
TEST(MovingPlatformTest, ACartCarriesItsBallsSidewaysAndBack) {
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Platform(-2.5f, -2, R"("points": [[5, 0]], "speed": 2.5, "waitAtEnds": 0.5)", 2.0f, true) +
                                              "," + BallAt("A", "Water", -2.8f, -1.69f) + "," + BallAt("B", "Water", -2.2f, -1.69f)));
    const VornGames::MovingPlatform& cart = PlatformOf(game);
    const int trip = static_cast<int>(std::lround(cart.RoundTrip() / 0.02));
    for (int step = 0; step < trip; ++step) {
        RunSteps(game, 1);
        for (const char* name : {"A", "B"}) {
            const Vec2 p = gametest::BallNamed(game, name)->Rb().GetPosition();
            ASSERT_LT(std::fabs(p.x - BarAt(game).x), 1.0f) << name << " left the cart at step " << step;
            ASSERT_GT(p.y, -2.0f + 0.75f * kRadius) << name << " sank at step " << step;
        }
        if (step == trip / 2) {
            EXPECT_NEAR(BarAt(game).x, 2.5f, 1e-3f);
        }
    }
    EXPECT_NEAR(BarAt(game).x, -2.5f, 1e-3f);
}

struct Issues : engine::SceneIssues {
    std::vector<std::string> errors;
    void Error(std::string_view field, std::string_view what) override { errors.push_back(fmt::format("{}: {}", field, what)); }
    void Warn(std::string_view, std::string_view) override {}
};

TEST(MovingPlatformTest, TheSceneCheckRefusesAPlatformThatCannotCarry) {
    struct Mistake {
        const char* fields;
        const char* bodyType;
        const char* field;
    };
    const Mistake mistakes[] = {
        {R"("points": [[2, 0]], "speed": 1)", "Dynamic", ""},
        {R"("points": [], "speed": 1)", "Kinematic", "points"},
        {R"("points": [[2, 0], [2.01, 0]], "speed": 1)", "Kinematic", "points"},
        {R"("points": [[0, 0.02]], "speed": 1)", "Kinematic", "points"},
        {R"("points": [[2, 0]], "speed": 0)", "Kinematic", "speed"},
        {R"("points": [[2, 0]], "speed": 6.5)", "Kinematic", "speed"},
    };
    for (const Mistake& m : mistakes) {
        GameHarness game;
        ASSERT_TRUE(gametest::LoadScene(game, Platform(0, 0, m.fields, 2.0f, false, m.bodyType)));
        Issues issues;
        PlatformOf(game).CheckScene(issues);
        ASSERT_EQ(issues.errors.size(), 1u) << m.fields;
        EXPECT_EQ(issues.errors[0].rfind(std::string(m.field) + ": ", 0), 0u) << issues.errors[0];
    }
    GameHarness game;
    ASSERT_TRUE(gametest::LoadScene(game, Platform(0, 0, R"("points": [[2, 0], [2, 3]], "speed": 6, "waitAtEnds": 0)")));
    Issues issues;
    PlatformOf(game).CheckScene(issues);
    EXPECT_TRUE(issues.errors.empty()) << issues.errors[0];
    EXPECT_FALSE(gametest::LoadScene(game, Platform(0, 0, R"("points": [[2, 0]], "speed": 1, "waitAtEnds": -1)"))) << "a wait below 0";
}

}  // namespace
