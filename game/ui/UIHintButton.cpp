/*
 * Turns a recorded touch timeline into a fading line over the level. A press goes through
 * ReadFirstStroke, which loads the file and hands it to TakeFirstStroke; that converts the screen
 * points to world points and keeps them in stroke_, so later presses only redraw. ShowHintFrom
 * enters at TakeFirstStroke with a timeline supplied by its caller. Both paths end in DrawGhost,
 * which needs a non-empty stroke_.
 */
#include "game/ui/UIHintButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"
#include "engine/input/TouchTimeline.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/ui/HintStroke.h"
#include "game/utils/Helpers.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>

namespace VornGames {

namespace {

// Screen pixels of touch 0 from its first down to its lift, both included.
std::vector<engine::Vec2> FirstStrokeOf(const engine::TouchTimeline& timeline) {
    std::vector<engine::Vec2> points;
    bool down = false;
    for (const engine::TouchEvent& event : timeline.Events()) {
        if (event.id != 0) continue;
        // Events of touch 0 before its first Began are ignored, so a recording that starts in
        // mid-touch does not add a partial stroke.
        if (!down && event.phase != engine::TouchPhase::Began) continue;
        down = true;
        points.push_back(event.position);
        if (event.phase == engine::TouchPhase::Ended || event.phase == engine::TouchPhase::Canceled) break;
    }
    return points;
}

}  // namespace

void UIHintButton::Awake() {
    if (GetEngine().ActiveBuildIndex() < kFirstLevelWithHint) GetGameObject().SetActive(false);
}

bool UIHintButton::ReadFirstStroke() {
    // The flag covers failure too: once it is set with stroke_ empty, later presses return false
    // without reading the file again.
    if (strokeRead_) return !stroke_.empty();
    engine::Engine& engine = GetEngine();
    const auto* loader = engine.GetSubsystem<engine::data::DataLoader>();
    if (!loader) return false;
    // The index is padded to three digits, so build index 7 reads 007.json.
    const std::filesystem::path file =
        loader->AssetsFolder() / "solutions" / fmt::format("{:03}.json", engine.ActiveBuildIndex());
    try {
        TakeFirstStroke(engine::TouchTimeline::Load(file));
    } catch (const std::exception& e) {
        strokeRead_ = true;  // said once; the level simply has no hint
        engine::log::Infof("UIHintButton on {}: no hint: {}", GetGameObject().GetPath(), e.what());
    }
    return !stroke_.empty();
}

void UIHintButton::TakeFirstStroke(const engine::TouchTimeline& solution) {
    const engine::Camera* camera = Utils::Helpers::MainCamera(GetEngine());
    if (!camera) return;  // read again at the next press
    strokeRead_ = true;
    stroke_.clear();
    // This is the camera's distance to the plane z = 0, where the stroke is drawn: a camera at z =
    // -10 gives a depth of 10.
    const float depth = -camera->GetTransform().GetPosition().z;
    for (const engine::Vec2 screen : FirstStrokeOf(solution)) {
        const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
        stroke_.push_back({world.x, world.y, 0.0f});
    }
}

void UIHintButton::ShowHint() {
    if (ReadFirstStroke()) DrawGhost();
}

void UIHintButton::ShowHintFrom(const engine::TouchTimeline& solution) {
    TakeFirstStroke(solution);
    if (!stroke_.empty()) DrawGhost();
}

void UIHintButton::DrawGhost() {
    engine::Engine& engine = GetEngine();
    // The previous ghost goes first, so a quick second press does not stack two lines, and ghost_
    // can then track the new one alone.
    if (HintStroke* old = ghost_.Get()) engine.Destroy(&old->GetGameObject());
    // A plain object: no collider, so nothing meets it, and no Line, so the ink and the trimming never see it.
    engine::GameObject& object = engine.CreateObject("HintStroke");
    auto& line = object.AddComponent<engine::LineRenderer>();
    line.SetPositions(stroke_);
    line.SetWidth(ghostWidth);
    line.SetColor(ghostColor);
    line.SetSortingOrder(sortingOrder);
    auto& ghost = object.AddComponent<HintStroke>();
    ghost.SetFadeDuration(fadeDurationInSecs);
    ghost_ = engine::Handle<HintStroke>(&ghost);
}

}  // namespace VornGames
