/*
 * Runs the level editor in a headless engine on a temporary data folder and hands tests the live
 * session to inspect. Tap and DragPath turn gestures into JSON strokes, which Touch parses into a
 * timeline and plays by running frames. Tests then read the outcome from session_, or look up
 * pieces of the level by name. Open must have succeeded before any gesture or lookup, because
 * these use engine_ and session_ unchecked.
 */
#pragma once
// The editor in a headless engine, driven by one finger the way a player
// drives it: touch timelines of taps and drags in logical screen pixels.

#include "app/Options.h"
#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"
#include "game/editor/EditorLayout.h"
#include "game/editor/EditorSession.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace editortest {

using VornGames::Editor::EditorLayout;
using VornGames::Editor::EditorMode;
using VornGames::Editor::EditorSession;
using nlohmann::json;

inline const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

// Screen points of the editor's buttons (as EditorLayout places them).
inline engine::Vec2 Tool(int i) { return {12.0f + 82.5f + 178.0f * static_cast<float>(i), 2262.0f}; }
enum ToolButton { kPlay = 0, kUndo, kRedo, kSnap, kLevel, kSave };
// Seven slots fill a row: index 7 wraps to x = 81 and y = 118 - 76 = 42.
inline engine::Vec2 TraySlot(int i) { return {8.0f + 73.0f + 152.0f * static_cast<float>(i % 7), 118.0f - 76.0f * static_cast<float>(i / 7)}; }
enum TrayItem { kHopper = 0, kCup, kWall, kNoDraw, kPortal, kBouncer, kBar, kSeesaw, kWood, kGravity };
// Slot 13 ends the second row, past the last TrayItem, kGravity at 9.
inline engine::Vec2 Bin() { return TraySlot(13); }
inline engine::Vec2 At(float x, float y) { return EditorLayout::ToScreen({x, y}); }

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override { Open(""); }

    // A test may call this again: the engine and session are replaced, so pointers taken from the
    // old ones go stale, while data_ keeps the files saved so far.
    void Open(const std::string& level) {
        engine::EngineConfig config;
        config.assetsFolder = kAssets;
        config.dataFolder = data_.Path();
        config.headless = true;
        engine_ = VornGames::CreateEngine(config);
        if (auto* renderer = engine_->GetSubsystem<engine::Renderer>()) renderer->SetFramesWanted(false);
        engine_->GetPrefs().SetString("Nickname", "Tester");
        app::Options options;
        options.editor = level;
        std::ostringstream err;
        ASSERT_EQ(app::LoadStartScene(*engine_, options, err), 0) << err.str();
        session_ = EditorSession::Of(*engine_);
        ASSERT_NE(session_, nullptr);
    }

    // Plays `strokes` (the timeline's stroke form) and the frames after it.
    void Touch(const json& strokes, int after = 3) {
        json timeline = {{"strokes", strokes}};
        VornGames::UseTimeline(*engine_, engine::TouchTimeline::Parse(timeline.dump(), "editor test"));
        // The cap of 2000 frames keeps a timeline that never ends from hanging the test.
        for (int i = 0; i < 2000 && VornGames::TimelinePlaying(*engine_); ++i) engine_->RunFrame();
        engine_->RunFrames(after);
    }
    static json Stroke(const std::vector<engine::Vec2>& points, int framesPerPoint = 2) {
        json p = json::array();
        for (engine::Vec2 v : points) p.push_back({std::round(v.x), std::round(v.y)});
        return {{"start", 1}, {"points", p}, {"framesPerPoint", framesPerPoint}};
    }
    void Tap(engine::Vec2 p) { Touch(json::array({Stroke({p, p})})); }
    // A drag in small steps, as a finger moves.
    void DragPath(engine::Vec2 from, engine::Vec2 to, int steps = 8) {
        std::vector<engine::Vec2> points;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            points.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        // The end point goes in twice, so the finger rests on the target before it lifts.
        points.push_back(to);
        Touch(json::array({Stroke(points)}));
    }

    // Searches only direct children of the object named "Level"; the first match wins, and null
    // means there is none.
    [[nodiscard]] const json* Element(const std::string& name) const {
        for (const json& o : session_->Level()["objects"])
            if (o.value("name", "") == "Level")
                for (const json& c : o["children"])
                    if (c.value("name", "") == name) return &c;
        return nullptr;
    }
    [[nodiscard]] std::vector<std::string> Elements() const {
        std::vector<std::string> names;
        for (const json& o : session_->Level()["objects"])
            if (o.value("name", "") == "Level")
                for (const json& c : o["children"]) names.push_back(c.value("name", ""));
        return names;
    }

    // Declared before engine_ so that it is destroyed after it: the folder outlives the engine
    // that uses it.
    testsupport::TempFolder data_{"brimful-editor"};
    std::unique_ptr<engine::Engine> engine_;
    // Not owned; Open fetches it anew for each engine.
    EditorSession* session_ = nullptr;
};

}  // namespace editortest
