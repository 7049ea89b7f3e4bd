/*
 * Draws a level's hint as a fading line made from the first touch stroke of a solution. ShowHint
 * tries the solution file first; without a stroke it asks the search, and Update polls until an
 * answer comes. File, search and ShowHintFrom all pass through TakeFirstStroke, which fills
 * `stroke_` for DrawGhost. `strokeRead_` stops further file reads, and `waiting_` marks a request
 * still unanswered.
 */
#include "game/ui/UIHintButton.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"
#include "engine/input/TouchTimeline.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/ui/HintNote.h"
#include "game/ui/HintStroke.h"
#include "game/utils/Helpers.h"

#include <fmt/format.h>

#include <exception>
#include <filesystem>
#include <memory>

namespace VornGames {

namespace {

// Screen pixels of touch 0 from its first down to its lift, both included.
std::vector<engine::Vec2> FirstStrokeOf(const engine::TouchTimeline& timeline) {
    std::vector<engine::Vec2> points;
    bool down = false;
    for (const engine::TouchEvent& event : timeline.Events()) {
        if (event.id != 0) continue;
        // Skips events before the first Began. Began, Moved, Ended, Began gives three points, as
        // the loop stops at the lift; a recording with no lift gives every point up to its end.
        if (!down && event.phase != engine::TouchPhase::Began) continue;
        down = true;
        points.push_back(event.position);
        if (event.phase == engine::TouchPhase::Ended || event.phase == engine::TouchPhase::Canceled) break;
    }
    return points;
}

}  // namespace

// A level from a file (build index -1) has a hint too: it is the solver's.
void UIHintButton::Awake() {
    const int index = GetEngine().ActiveBuildIndex();
    // With the bound at 3, build indexes 0 to 2 hide the button.
    if (index >= 0 && index < kFirstLevelWithHint) GetGameObject().SetActive(false);
}

bool UIHintButton::ReadFirstStroke() {
    // Also true after a failed load or a stroke taken from elsewhere, so the file is not opened
    // again: a press then draws the kept stroke or goes on to the search.
    if (strokeRead_) return !stroke_.empty();
    engine::Engine& engine = GetEngine();
    const auto* loader = engine.GetSubsystem<engine::data::DataLoader>();
    if (!loader) return false;
    // A file set through UseSolutionFile wins; otherwise the build index is padded to three
    // digits, so 7 reads "007.json".
    const std::filesystem::path file =
        !solutionFile_.empty() ? solutionFile_
                               : loader->AssetsFolder() / "solutions" / fmt::format("{:03}.json", engine.ActiveBuildIndex());
    try {
        TakeFirstStroke(engine::TouchTimeline::Load(file));
    } catch (const std::exception& e) {
        strokeRead_ = true;  // said once; the level simply has no hint
        engine::log::Infof("UIHintButton on {}: no hint: {}", GetGameObject().GetPath(), e.what());
    }
    // A file that loads can still leave this empty, when it holds no events of touch 0 or there is
    // no camera yet.
    return !stroke_.empty();
}

void UIHintButton::TakeFirstStroke(const engine::TouchTimeline& solution) {
    const engine::Camera* camera = Utils::Helpers::MainCamera(GetEngine());
    if (!camera) return;  // read again at the next press
    strokeRead_ = true;
    stroke_.clear();
    // Distance from the camera to the plane z = 0 when it looks along +z: a camera at z = -10
    // gives 10.
    const float depth = -camera->GetTransform().GetPosition().z;
    for (const engine::Vec2 screen : FirstStrokeOf(solution)) {
        const engine::Vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, depth});
        stroke_.push_back({world.x, world.y, 0.0f});
    }
}

void UIHintButton::ShowHint() {
    if (ReadFirstStroke()) {
        DrawGhost();
        return;
    }
    AskSearch();
}

HintLevel UIHintButton::ThisLevel() const {
    const engine::Engine& engine = GetEngine();
    return {engine.ActiveBuildIndex(), engine.GetActiveScene().GetName()};
}

void UIHintButton::AskSearch() {
    auto* search = GetEngine().GetSubsystem<HintSearch>();
    // A second press during a search changes nothing; the first request stays the one waited for.
    if (!search || waiting_) return;
    search->Request(ThisLevel());
    waiting_ = true;
    ShowSearching(true);
}

// One look a frame at the search; the search itself runs elsewhere, so this never waits.
void UIHintButton::Update() {
    if (!waiting_) return;
    const auto* search = GetEngine().GetSubsystem<HintSearch>();
    // A search that is gone counts as None, which ends the wait instead of leaving the label on
    // "...".
    const HintSearch::State state = search ? search->StateOf(ThisLevel()) : HintSearch::State::None;
    if (state == HintSearch::State::Searching) return;
    waiting_ = false;
    ShowSearching(false);
    if (state == HintSearch::State::Found) TakeFirstStroke(search->Hint(ThisLevel()));
    // Tests the stroke, not the state: a found solution without a usable stroke gets the note, and
    // a stroke supplied during the wait is drawn even if the search failed.
    if (!stroke_.empty()) DrawGhost();
    else SayNothingFound();
}

void UIHintButton::ShowSearching(bool searching) {
    if (auto* label = GetGameObject().GetComponentInChildren<engine::UiText>()) label->SetText(searching ? kSearching : "?");
}

// A line just under the button, on the button's canvas, fading as a ghost does.
void UIHintButton::SayNothingFound() {
    engine::Engine& engine = GetEngine();
    const auto* button = dynamic_cast<const engine::RectTransform*>(&GetGameObject().GetTransform());
    if (!button) return;
    auto rect = std::make_unique<engine::RectTransform>();
    // Taken before the move below, which empties `rect`; the transform itself stays at the same
    // address.
    engine::RectTransform& place = *rect;
    // Sharing the button's parent makes the copied anchors and position mean the same place for
    // the note.
    engine::GameObject& object = engine.CreateObject("HintNote", std::move(rect), button->GetParent());
    place.SetAnchorMin(button->GetAnchorMin());
    place.SetAnchorMax(button->GetAnchorMax());
    place.SetAnchoredPosition(button->GetAnchoredPosition() + engine::Vec2{0.0f, -105.0f});
    place.SetSizeDelta({420.0f, 70.0f});
    auto& text = object.AddComponent<engine::UiText>();
    text.SetText(kNothingFound);
    text.SetFontSize(40.0f);
    text.SetColor({1.0f, 1.0f, 1.0f, 0.9f});
    // The note must not catch presses meant for what lies beneath it.
    text.SetRaycastTarget(false);
    object.AddComponent<HintNote>().SetFadeDuration(fadeDurationInSecs);
}

void UIHintButton::ShowHintFrom(const engine::TouchTimeline& solution) {
    TakeFirstStroke(solution);
    if (!stroke_.empty()) DrawGhost();
}

void UIHintButton::DrawGhost() {
    engine::Engine& engine = GetEngine();
    // Keeps at most one ghost on screen, so repeated presses restart the fade rather than stack
    // lines.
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
