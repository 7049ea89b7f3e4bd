// No ball comes to rest on a slope: a ball that Box2D put to sleep is held by
// what it touches (a floor, a wedge, a heap of balls), never by a lone slope. Every
// level is played with its recorded solution and looked at every quarter
// second; level 11 (Burn) is also played with 45-degree ramps from its hopper, the
// lines on which its lava balls once stopped half-way down.

#include "tests/support/GameHarness.h"

#include "engine/physics2d/Physics2D.h"

#include <box2d/box2d.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using gametest::GameHarness;

namespace {

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;
constexpr float kHeldLean = 10.0f;  // degrees off straight up that still holds a ball
constexpr float kPi = 3.14159265f;

bool IsBall(const b2Body& b) {
    const b2Fixture* f = b.GetFixtureList();
    return b.GetType() == b2_dynamicBody && f && !f->GetNext() && f->GetShape()->GetType() == b2Shape::e_circle;
}

// Whether what a ball touches can hold it up against gravity without its
// rolling away: a surface within 10 degrees of level, supports on both sides
// of straight up (a wedge, a corner), or other balls (a heap, whose balls
// friction holds against each other).
bool Held(const b2Body& ball, b2Vec2 up) {
    float left = -180.0f, right = 180.0f;  // the nearest supports either side of up, degrees
    for (const b2ContactEdge* ce = ball.GetContactList(); ce; ce = ce->next) {
        const b2Contact& c = *ce->contact;
        if (!c.IsTouching() || c.GetFixtureA()->IsSensor() || c.GetFixtureB()->IsSensor()) continue;
        if (ce->other->GetType() == b2_dynamicBody) return true;
        b2WorldManifold wm;
        c.GetWorldManifold(&wm);
        const b2Vec2 n = c.GetFixtureB()->GetBody() == &ball ? wm.normal : -wm.normal;  // towards the ball
        const float lean = std::atan2(b2Cross(up, n), b2Dot(up, n)) * 180.0f / kPi;
        if (std::fabs(lean) <= kHeldLean) return true;
        if (lean < 0.0f) left = std::max(left, lean);
        else right = std::min(right, lean);
    }
    return left > -180.0f && right < 180.0f && right - left <= 180.0f;
}

// Every sleeping ball that nothing holds, as "(x, y)".
std::vector<std::string> BallsRestingOnASlope(engine::Engine& e) {
    b2World& world = engine::Physics2D::Of(e).GetWorld();
    std::vector<std::string> out;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (!IsBall(*b) || b->IsAwake() || !b->IsEnabled()) continue;
        // Its own gravity: the gravity switch turns it off or upside down.
        b2Vec2 up = -b->GetGravityScale() * world.GetGravity();
        if (up.Normalize() == 0.0f || Held(*b, up)) continue;
        out.push_back(fmt::format("({:.2f}, {:.2f})", b->GetPosition().x, b->GetPosition().y));
    }
    return out;
}

std::string SolutionFile(int level) { return (kAssets / "solutions" / fmt::format("{:03d}.json", level)).string(); }

int BuildSceneCount() {
    std::ifstream file(kAssets / "build.json");
    return static_cast<int>(nlohmann::json::parse(file).at("scenes").size());
}

// Plays `timeline` on build index `level` for `frames`, looking every 15 frames;
// the first sleeping ball seen on a slope, or "". `atEnd` may look at the world last.
std::string PlayAndWatch(int level, const std::string& timeline, int frames,
                         const std::function<std::string(b2World&)>& atEnd = {}) {
    GameHarness game;
    // A returning player who opened this level: no first-run popup, and the
    // level manager keeps the level instead of opening the stored one.
    game.Engine().GetPrefs().SetString("Nickname", "Tester");
    game.Engine().GetPrefs().SetInt("Scene", level);
    if (!game.LoadBuildIndex(level)) return "did not load";
    game.Play(timeline);
    for (int frame = 0; frame < frames; frame += 15) {
        game.RunFrames(15);
        if (game.Engine().ActiveBuildIndex() != level) return fmt::format("frame {}: build index {} opened", frame + 15, game.Engine().ActiveBuildIndex());
        const std::vector<std::string> resting = BallsRestingOnASlope(game.Engine());
        if (!resting.empty()) return fmt::format("frame {}: a ball asleep on a slope at {}", frame + 15, resting.front());
    }
    return atEnd ? atEnd(engine::Physics2D::Of(game.Engine()).GetWorld()) : "";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RestingBalls : public testing::TestWithParam<int> {};

TEST_P(RestingBalls, NoBallSleepsOnASlopeWhileTheSolutionPlays) {
    const int level = GetParam();
    EXPECT_EQ(PlayAndWatch(level, ReadFile(SolutionFile(level)), 1800), "");
}

std::vector<int> Levels() {
    std::vector<int> levels;
    for (int i = 2; i < BuildSceneCount(); ++i)
        if (std::filesystem::exists(SolutionFile(i))) levels.push_back(i);
    return levels;
}

INSTANTIATE_TEST_SUITE_P(Levels, RestingBalls, testing::ValuesIn(Levels()),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

// A ramp stroke in logical screen pixels (117 a unit, the screen's centre at the world's origin).
nlohmann::json Ramp(float x0, float y0, float x1, float y1) {
    nlohmann::json points = nlohmann::json::array();
    const int n = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / 0.1f);
    for (int k = 0; k <= n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        points.push_back({std::lround(540.0f + 117.0f * (x0 + t * (x1 - x0))), std::lround(1170.0f + 117.0f * (y0 + t * (y1 - y0)))});
    }
    return points;
}

TEST(RestingBallsLevel11, LavaRollsDownA45DegreeRampFromTheHopperWithoutStopping) {
    // The level's own solution with its first stroke, the ramp, replaced: each
    // ramp starts under the hopper and falls at 45 degrees towards the cup.
    const nlohmann::json solution = nlohmann::json::parse(ReadFile(SolutionFile(11)));
    for (const float x0 : {-2.9f, -2.7f, -2.5f}) {
        for (const float y0 : {2.5f, 2.7f, 2.9f}) {
            // Down to y = -0.7, clear of the top of the cup's left wall (y = -1),
            // which stands a unit above the cup to hold balls on its wooden lid.
            const float length = y0 + 0.7f;
            nlohmann::json timeline = solution;
            timeline["strokes"][0]["points"] = Ramp(x0, y0, x0 + length, y0 - length);
            // The pin is pulled once the ramp is drawn, as in the solution.
            const int drawn = timeline["strokes"][0]["start"].get<int>() + static_cast<int>(timeline["strokes"][0]["points"].size());
            timeline["strokes"][1]["start"] = std::max(timeline["strokes"][1]["start"].get<int>(), drawn + 10);
            const b2Vec2 a{x0, y0}, b{x0 + length, y0 - length};
            const auto leftOnTheRamp = [a, b](b2World& world) -> std::string {
                for (const b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
                    if (!IsBall(*body)) continue;
                    const b2Vec2 p = body->GetPosition();
                    const float t = std::clamp(b2Dot(p - a, b - a) / (b - a).LengthSquared(), 0.0f, 1.0f);
                    if (b2Distance(p, a + t * (b - a)) < 0.3f) return fmt::format("a ball still on the ramp at ({:.2f}, {:.2f})", p.x, p.y);
                }
                return "";
            };
            EXPECT_EQ(PlayAndWatch(11, timeline.dump(), 1500, leftOnTheRamp), "") << "ramp from (" << x0 << ", " << y0 << ")";
        }
    }
}

}  // namespace
