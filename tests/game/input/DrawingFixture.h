#pragma once
// The drawing fixture and the touches the input tests play on it. The fixture
// is a camera of half-height 10 at the origin (117 screen pixels a world unit,
// world (0, 0) at the screen's centre), a drawing surface 8 units wide over the view's height,
// a blocked square around (3, 6), a pin at (-3, -6) and a draggable knob
// without IClickable at (3, -6). Its budget and cut size can be set per test.

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "game/input/InputReader.h"
#include "game/input/Line.h"
#include "game/input/LineManager.h"
#include "tests/support/GameHarness.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace inputtest {

constexpr float kPixelsPerUnit = 117.0f;

// The screen pixel of a world point (the fixture's camera).
inline engine::Vec2 ScreenOf(engine::Vec2 world) { return {540.0f + world.x * kPixelsPerUnit, 1170.0f + world.y * kPixelsPerUnit}; }

struct DrawingSettings {
    float budget = 100.0f;    // InputReader.maxDrawingLength
    int cut = 5;              // LineManager.numsOfPointsToDelete
    float pinClamp = 0.5f;    // the pin's BoltHandler.maxXPosClamp
};

// Loads `fixture` after `patch` has edited its JSON (written next to the test's data folder).
inline bool LoadPatched(gametest::GameHarness& game, const std::string& fixture,
                        const std::function<void(nlohmann::json&)>& patch) {
    std::ifstream in(gametest::FixturePath(fixture));
    nlohmann::json scene = nlohmann::json::parse(in);
    patch(scene);
    const std::filesystem::path file = game.DataFolder() / std::filesystem::path(fixture).filename();
    std::ofstream(file) << scene.dump(2);
    return game.Load(file);
}

// The component `type` of object `name` in a scene's JSON.
inline nlohmann::json& ComponentIn(nlohmann::json& scene, const std::string& name, const std::string& type) {
    for (auto& object : scene["objects"]) {
        if (object["name"] != name) continue;
        for (auto& component : object["components"])
            if (component["type"] == type) return component;
    }
    throw std::runtime_error(fmt::format("no {} on {}", type, name));
}

// The drawing fixture with `settings` applied.
inline bool LoadDrawing(gametest::GameHarness& game, DrawingSettings settings = {}) {
    return LoadPatched(game, "game/input/fixtures/drawing.json", [&](nlohmann::json& scene) {
        ComponentIn(scene, "Reader", "InputReader")["maxDrawingLength"] = settings.budget;
        ComponentIn(scene, "Lines", "LineManager")["numsOfPointsToDelete"] = settings.cut;
        ComponentIn(scene, "Pin", "BoltHandler")["maxXPosClamp"] = settings.pinClamp;
    });
}

// One touch report of finger 0 at a world point.
struct Report {
    int frame;
    const char* phase;
    engine::Vec2 at;  // world units
};

// A timeline of finger-0 reports in world units.
inline std::string Timeline(const std::vector<Report>& reports) {
    nlohmann::json frames = nlohmann::json::array();
    for (const Report& r : reports) {
        const engine::Vec2 px = ScreenOf(r.at);
        frames.push_back({{"frame", r.frame},
                          {"touches", {{{"id", 0}, {"phase", r.phase}, {"x", px.x}, {"y", px.y}}}}});
    }
    return nlohmann::json{{"frames", frames}}.dump();
}

// Down at points[0] in `start`, one point a frame, up on the last point a frame later.
inline std::string Stroke(const std::vector<engine::Vec2>& points, int start = 0) {
    std::vector<Report> reports;
    for (std::size_t i = 0; i < points.size(); ++i)
        reports.push_back({start + static_cast<int>(i), i == 0 ? "Began" : "Moved", points[i]});
    reports.push_back({start + static_cast<int>(points.size()), "Ended", points.back()});
    return Timeline(reports);
}

// `count` points from `from` stepping by `step` (world units).
inline std::vector<engine::Vec2> Walk(engine::Vec2 from, engine::Vec2 step, int count) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < count; ++i) points.push_back(from + step * static_cast<float>(i));
    return points;
}

inline VornGames::InputReader& Reader(engine::Engine& engine) { return *VornGames::InputReader::Instance(engine); }

// The drawn lines in creation order (templates are not found).
inline std::vector<Line*> Lines(engine::Engine& engine) { return engine.FindObjectsOfType<Line>(); }

// Counts raises of the reader's events; subscribe it with Listen.
struct EventCounts {
    int sketchBegins = 0;
    int notAllowed = 0;
    int drawLearned = 0;
    int pinPulls = 0;
    void SketchBegan(Line& /*line*/) { ++sketchBegins; }
    void NotAllowed() { ++notAllowed; }
    void DrawLearned() { ++drawLearned; }
    void PinPulled() { ++pinPulls; }

    void Listen(VornGames::InputReader& reader) {
        reader.OnSketchBegin().Subscribe(this, &EventCounts::SketchBegan);
        reader.OnNotAllowedMoreDraw().Subscribe(this, &EventCounts::NotAllowed);
        reader.OnDrawLineLearned().Subscribe(this, &EventCounts::DrawLearned);
        reader.OnPinPullLearned().Subscribe(this, &EventCounts::PinPulled);
    }
    void Leave(VornGames::InputReader& reader) {
        reader.OnSketchBegin().Unsubscribe(this, &EventCounts::SketchBegan);
        reader.OnNotAllowedMoreDraw().Unsubscribe(this, &EventCounts::NotAllowed);
        reader.OnDrawLineLearned().Unsubscribe(this, &EventCounts::DrawLearned);
        reader.OnPinPullLearned().Unsubscribe(this, &EventCounts::PinPulled);
    }
};

}  // namespace inputtest
