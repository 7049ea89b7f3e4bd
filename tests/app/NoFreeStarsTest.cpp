// No level gives a star without a stroke: pulling its pins (in either order,
// fully or half, fast or slow, early or late) and pressing the gravity button
// (before, after, or twice) with no line drawn earns 0 stars on every level.

#include "LevelRun.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "game/GameSetup.h"
#include "game/gameplay/GravityChanger.h"
#include "game/input/BoltHandler.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

struct Point {
    float x = 0.0f, y = 0.0f;
};

// What a player can touch on a level without drawing: its pins and its gravity button.
struct Controls {
    std::vector<std::pair<Point, float>> pins;  // handle on the screen, and its travel in pixels
    std::optional<Point> gravity;
};

Controls ControlsOf(int index) {
    auto engine = apptest::OpenLevel(index);
    engine->RunFrame();  // the pins fix their travel on their first frame
    Controls controls;
    const engine::Camera* camera = engine::Camera::Main(*engine);
    for (auto* pin : engine->FindObjectsOfType<VornGames::BoltHandler>()) {
        // A pin shut until the level opens it (the tutorial's, until the stroke is drawn): a finger there draws.
        const auto* collider = pin->GetGameObject().GetComponent<engine::Collider2D>();
        if (!collider || !collider->IsEnabled()) continue;
        const engine::Vec3 at = camera->WorldToScreenPoint(pin->GetTransform().GetPosition());
        const float travel = (pin->MaxX() - pin->MinX()) * camera->PixelsPerUnit();
        controls.pins.push_back({{at.x, at.y}, travel});
    }
    for (auto* gravity : engine->FindObjectsOfType<VornGames::GravityChanger>()) {
        const engine::Vec3 at = gravity->GetTransform().GetPosition();  // a UI element's world point is its screen point
        controls.gravity = Point{at.x, at.y};
    }
    return controls;
}

struct Plan {
    int start = 12;          // first frame of the first pull
    int framesPerPull = 6;   // how long a pull takes
    bool reversed = false;   // pins in the other order
    float fraction = 1.0f;   // how far each pin is pulled
    int gravity = 0;         // 0 none, 1 before the pulls, 2 after them, 3 before and again after
};

json Touch(Point p, int frame, const char* phase) {
    json touch = {{"id", 0}, {"phase", phase}, {"x", p.x}, {"y", p.y}};
    return {{"frame", frame}, {"touches", json::array({touch})}};
}

json Press(Point p, int frame) { return json::array({Touch(p, frame, "Began"), Touch(p, frame + 1, "Ended")}); }

std::string Timeline(const Controls& c, const Plan& plan) {
    json strokes = json::array();
    json frames = json::array();
    int frame = plan.start;
    if (c.gravity && (plan.gravity == 1 || plan.gravity == 3)) {
        for (const json& f : Press(*c.gravity, frame)) frames.push_back(f);
        frame += 30;
    }
    std::vector<std::pair<Point, float>> pins = c.pins;
    if (plan.reversed) std::reverse(pins.begin(), pins.end());
    for (const auto& [handle, travel] : pins) {
        const float overshoot = plan.fraction >= 1.0f ? 40.0f : 0.0f;
        const float end = std::min(handle.x + travel * plan.fraction + overshoot, 1075.0f);
        json points = json::array();
        for (int i = 0; i <= plan.framesPerPull; ++i)
            points.push_back({handle.x + (end - handle.x) * static_cast<float>(i) / static_cast<float>(plan.framesPerPull),
                              handle.y});
        strokes.push_back({{"id", 0}, {"start", frame}, {"points", points}});
        frame += plan.framesPerPull + 2 + 90;  // let the first hopper empty a little before the next pin
    }
    if (c.gravity && plan.gravity >= 2) {
        frame += 60;
        for (const json& f : Press(*c.gravity, frame)) frames.push_back(f);
    }
    std::sort(frames.begin(), frames.end(), [](const json& a, const json& b) { return a["frame"] < b["frame"]; });
    return json{{"strokes", strokes}, {"frames", frames}}.dump();
}

class NoFreeStars : public testing::TestWithParam<int> {};

TEST_P(NoFreeStars, PinsAndGravityAloneEarnNothing) {
    const int index = GetParam();
    const Controls controls = ControlsOf(index);
    std::vector<Plan> plans;
    for (const int start : {12, 150, 420})
        for (const int framesPerPull : {6, 60})
            for (const bool reversed : {false, true})
                for (const float fraction : {1.0f, 0.5f})
                    for (const int gravity : {0, 1, 2, 3}) {
                        if (reversed && controls.pins.size() < 2) continue;
                        if (gravity && !controls.gravity) continue;
                        plans.push_back({start, framesPerPull, reversed, fraction, gravity});
                    }
    for (const Plan& plan : plans) {
        const app::RunSummary summary = apptest::PlayLevel(index, json::parse(Timeline(controls, plan)));
        const std::string what = fmt::format("build index {}, pulls from frame {} over {} frames{}, {:g} of the way, gravity {}",
                                             index, plan.start, plan.framesPerPull, plan.reversed ? " last pin first" : "",
                                             plan.fraction, plan.gravity);
        EXPECT_EQ(summary.lines, 0) << "the test draws nothing: " << what;
        EXPECT_EQ(summary.stars, 0) << what << ": " << summary.ToJsonLine();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, NoFreeStars, testing::ValuesIn(apptest::BuildLevels()),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
