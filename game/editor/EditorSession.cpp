/*
 * Keeps the level being edited as JSON and turns it into engine scenes. Changes go into working_,
 * which the edit scene is built from, and Commit moves them into history_, which test play, saving
 * and export read. Two entries added to the build list call back into the session when they load,
 * and OnSceneLoaded sets the mode from the index that arrived. Start or OpenMyLevels must
 * therefore succeed before ShowEdit can load anything. With myLevels_ set, the same two entries
 * serve the list of saved levels and their plays instead.
 */
#include "game/editor/EditorSession.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/data/DataLoader.h"
#include "engine/data/JsonFile.h"
#include "engine/input/Input.h"
#include "game/editor/EditorDocument.h"
#include "game/editor/EditorHandles.h"
#include "game/editor/ElementFactory.h"
#include "game/editor/LevelFileName.h"
#include "game/editor/LevelImport.h"
#include "game/editor/LevelProof.h"
#include "game/editor/LevelText.h"
#include "game/framework/LevelManager.h"
#include "game/ui/UIHintButton.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <array>
#include <cmath>
#include <system_error>

namespace VornGames::Editor {
namespace {

using json = nlohmann::json;

// The level's own objects the edit view leaves out: its flow, drawing, judges and HUD.
bool LeftOutOfEditView(const json& object) {
    static constexpr std::array kNames{"LevelManager", "Loaders", "Managers", "Reader", "Lines", "Stability", "Catchers"};
    static constexpr std::array kTemplates{"LevelCanvas", "Leaderboard"};
    const std::string name = object.value("name", "");
    const std::string placed = object.value("template", "");
    // A template counts only while the object has no name of its own: a "Leaderboard" placed under
    // the name "Board" stays in the view.
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end() ||
           ((name.empty() || name == placed) && std::find(kTemplates.begin(), kTemplates.end(), placed) != kTemplates.end());
}

// CycleLiquid steps through these in this order and wraps round at the end.
const std::array<std::string, 3> kLiquids{"Water", "Lava", "Acid"};

}  // namespace

EditorSession::EditorSession(engine::Engine& engine) : engine_(engine) {}

EditorSession* EditorSession::Of(engine::Engine& engine) { return engine.GetSubsystem<EditorSession>(); }

// ---------------------------------------------------------------- opening

bool EditorSession::Start(json level, std::string name, std::string& why) {
    // Loads no scene; the caller does that with ShowEdit. The tray and the level's shape are
    // tested before the name, history or mode change, so a refusal leaves the level in hand as it
    // was, with the reason in `why`.
    const std::filesystem::path assets = engine_.GetConfig().assetsFolder;
    try {
        tray_ = EditorTray::Load(assets / "editor" / "tray.json");
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
    if (!level.is_object() || !level.contains("objects") || !level["objects"].is_array()) {
        why = "a level file is a scene: {\"name\": ..., \"objects\": [...]}";
        return false;
    }
    name_ = std::move(name);
    myLevels_ = false;
    EditorDocument doc(std::move(level));
    // Named before the history is reset, so the first state already bears the name and naming is
    // not a step to undo.
    doc.SetName(name_);
    history_.Reset(doc.Json());
    working_ = history_.Current();
    selected_.clear();
    drag_ = {};
    // A solution belongs to one level, so the last level's goes; OpenFile sets a new one after
    // Start returns.
    solution_.reset();
    solutionFor_ = json();
    levelPanel_ = false;
    SetStatus(fmt::format("EDITING {}: DRAG FROM THE TRAY", name_));
    InstallBuildList();
    mode_ = EditorMode::Edit;
    return true;
}

bool EditorSession::OpenEmpty(std::string& why) {
    const std::filesystem::path file = engine_.GetConfig().assetsFolder / "editor" / "empty.json";
    try {
        return Start(engine::data::ReadJsonFile(file, file.string()), FreeName(), why);
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
}

bool EditorSession::OpenFile(const std::filesystem::path& file, std::string& why) {
    json level;
    try {
        level = engine::data::ReadJsonFile(file, file.string());
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
    // A saved level keeps its name; a copy of any other gets a name of its own.
    std::string name = file.stem().string();
    std::string unused;
    // Saved means that the file lies directly in the levels folder and its stem is a valid level
    // name.
    const bool saved = file.parent_path() == LevelsFolder() && LevelFileName::From(name, unused);
    if (!saved) {
        if (!LevelFileName::From(name, unused)) name = "level";
        // Cutting the stem leaves room for the three characters of "my_", so the result stays
        // within kMaxLength. A stem that From refuses ends up as "my_level".
        name = "my_" + name.substr(0, LevelFileName::kMaxLength - 3);
    }
    if (!Start(std::move(level), name, why)) return false;
    // Read after Start, which clears any solution and sets the level SetSolution ties this one to.
    // A solution that cannot be read costs a warning, not the level.
    const std::filesystem::path solution = file.parent_path() / (file.stem().string() + ".solution.json");
    std::error_code ec;
    if (std::filesystem::is_regular_file(solution, ec)) {
        try {
            SetSolution(engine::TouchTimeline::Load(solution));
        } catch (const std::exception& e) {
            engine::log::Warning(e.what());
        }
    }
    return true;
}

bool EditorSession::OpenNamed(const std::string& what, std::string& why) {
    std::error_code ec;
    // Tried in turn: a file path, an index in the build list, a saved level's name. A file called
    // "7" therefore wins over level 7.
    if (std::filesystem::is_regular_file(what, ec)) return OpenFile(what, why);
    if (!what.empty() && std::all_of(what.begin(), what.end(), [](unsigned char c) { return std::isdigit(c); })) {
        auto* loader = engine_.GetSubsystem<engine::data::DataLoader>();
        // Six digits at most keep std::stoul in range, so a long run of digits cannot make it
        // throw.
        const std::size_t index = std::stoul(what.substr(0, 6));
        // Indices 0 and 1 are refused, as is anything past the end: with 12 scenes, "2" to "11"
        // open.
        if (loader && index >= 2 && index < loader->GetBuildList().scenes.size())
            return OpenFile(loader->AssetsFolder() / loader->GetBuildList().scenes[index], why);
        why = fmt::format("the build has no level {}", what);
        return false;
    }
    // When From refuses the text it has put its own reason in `why`, and the function falls
    // through to false.
    if (auto name = LevelFileName::From(what, why)) {
        const std::filesystem::path file = LevelFileName::LevelFile(LevelsFolder(), *name);
        if (std::filesystem::is_regular_file(file, ec)) return OpenFile(file, why);
        why = fmt::format("no level file {} and no saved level of that name", what);
    }
    return false;
}

bool EditorSession::OpenLevel(json level, std::string name, std::string& why) { return Start(std::move(level), std::move(name), why); }

std::string EditorSession::FreeName() const {
    std::error_code ec;
    // Takes the lowest free number, so a gap is filled: with level_1 and level_3 saved, the result
    // is "level_2". Without a levels folder it is "level_1" at once.
    for (int n = 1;; ++n) {
        std::string name = fmt::format("level_{}", n);
        if (LevelsFolder().empty() || !std::filesystem::exists(LevelFileName::LevelFile(LevelsFolder(), name), ec)) return name;
    }
}

// Starts again from the loader's own list instead of adding to the engine's, so repeated calls do
// not pile up entries. With 10 scenes in the build, play is index 10 and edit is 11. The two
// entries hold `this` and read the session's fields when they run, not when they are installed.
void EditorSession::InstallBuildList() {
    auto* loader = engine_.GetSubsystem<engine::data::DataLoader>();
    std::vector<engine::SceneEntry> scenes;
    for (const std::string& path : loader->GetBuildList().scenes) scenes.push_back(loader->SceneFile(path));
    playIndex_ = static_cast<int>(scenes.size());
    editIndex_ = playIndex_ + 1;
    // Built from the level as it is when each loads, so RETRY plays the level again.
    scenes.push_back({"editor_play", [this, loader](engine::Scene& s) {
                          const std::string shown = myLevels_ ? playing_ : name_;
                          loader->SceneFromJson(shown, PlaySceneJson(), shown + " (play)").build(s);
                      }});
    scenes.push_back({"editor", [this, loader](engine::Scene& s) {
                          if (myLevels_) loader->SceneFromJson("my_levels", MyLevelsSceneJson(), "my levels").build(s);
                          else loader->SceneFromJson("editor", EditSceneJson(), name_ + " (editor)").build(s);
                      }});
    engine_.SetBuildList(std::move(scenes));
}

void EditorSession::ShowEdit() {
    // The index means something only while the session's build list is installed, which is when
    // the mode is not Off.
    if (mode_ != EditorMode::Off) engine_.LoadScene(editIndex_);
}

void EditorSession::Close() {
    if (mode_ == EditorMode::Off) return;
    // Set first, so OnSceneLoaded ignores scenes that load after the session has ended.
    mode_ = EditorMode::Off;
    engine_.GetPrefs().Release();
    // Must follow Release, since the stars belong in the player's own prefs, and must run while
    // playing_ still names the level.
    KeepBestStars();
    engine_.GetTime().timeScale = 1.0f;
    if (auto* input = engine_.GetSubsystem<engine::Input>()) input->StopRecording();
    auto* loader = engine_.GetSubsystem<engine::data::DataLoader>();
    std::vector<engine::SceneEntry> scenes;
    // Putting back the plain list removes the two entries that point into this session.
    for (const std::string& path : loader->GetBuildList().scenes) scenes.push_back(loader->SceneFile(path));
    engine_.SetBuildList(std::move(scenes));
}

void EditorSession::OnSceneLoaded(engine::Engine& engine, engine::Scene& scene) {
    if (mode_ == EditorMode::Off) return;
    auto* input = engine.GetSubsystem<engine::Input>();
    // The list and the editor share editIndex_, so myLevels_ has to be tested before the plain
    // edit case below.
    if (scene.GetBuildIndex() == editIndex_ && myLevels_) {
        mode_ = EditorMode::MyLevels;
        engine.GetPrefs().Release();
        KeepBestStars();
        engine.GetTime().timeScale = 1.0f;
        if (input) input->StopRecording();
        return;
    }
    if (scene.GetBuildIndex() == editIndex_) {
        mode_ = EditorMode::Edit;
        engine.GetPrefs().Release();
        engine.GetTime().timeScale = 0.0f;  // the level waits, as drawn
        if (input) input->StopRecording();
        return;
    }
    if (scene.GetBuildIndex() == playIndex_) {
        mode_ = EditorMode::Play;
        // Held before the SetInt below, so that writing playIndex_ as the open scene falls within
        // the stretch that Release ends.
        engine.GetPrefs().Hold();
        engine.GetPrefs().SetInt(LevelManager::kSceneKey, playIndex_);  // the level flow keeps this level open
        engine.GetTime().timeScale = 1.0f;
        // Cleared on each load of the play scene, so RETRY counts its stars afresh and may keep a
        // new solution.
        keptThisPlay_ = false;
        bestThisPlay_ = 0;
        // From this scene's first frame, as a solution is replayed.
        if (input) input->StartRecording().Restart();
        // A saved level's hint is its own proven solution, never another level's.
        if (auto* hint = engine.FindObjectOfType<UIHintButton>(true)) {
            hint->UseSolutionFile(myLevels_ && !playing_.empty() ? LevelFileName::SolutionFile(LevelsFolder(), playing_)
                                                                  : std::filesystem::path());
        }
        return;
    }
    // Some other scene of the game has loaded, so the session ends and time, prefs and build list
    // go back to normal.
    Close();
}

// ---------------------------------------------------------------- my levels

bool EditorSession::OpenMyLevels(std::string& why) {
    if (LevelsFolder().empty()) {
        why = "no data folder: this game keeps no levels";
        return false;
    }
    // name_, history_ and the tray are left alone, which is what lets ResumeEditing return to the
    // level being made.
    myLevels_ = true;
    playing_.clear();
    InstallBuildList();
    mode_ = EditorMode::MyLevels;
    return true;
}

bool EditorSession::ResumeEditing() {
    // A successful Start fills both, so if either is empty there is no level to go back to and the
    // caller has to open one.
    if (name_.empty() || tray_.Entries().empty()) return false;
    myLevels_ = false;
    InstallBuildList();
    mode_ = EditorMode::Edit;
    // Goes back to the last committed state; the undo steps are kept, as the history is not reset.
    working_ = history_.Current();
    engine_.LoadScene(editIndex_);
    return true;
}

std::vector<EditorSession::SavedLevel> EditorSession::SavedLevels() const {
    std::vector<SavedLevel> out;
    std::error_code ec;
    // With an error code, a folder that is missing or cannot be read gives an empty list instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(LevelsFolder(), ec)) {
        const std::filesystem::path& p = entry.path();
        std::string name = p.stem().string(), unused;
        // PlaySaved puts the name through the same test, so a file whose name would be refused
        // there is not listed.
        if (p.extension() != ".json" || !entry.is_regular_file(ec) || !LevelFileName::From(name, unused)) continue;
        // Proven here means only that a solution file exists; nothing is replayed. Save keeps that
        // true by removing the file when a proof fails.
        const bool proven = std::filesystem::is_regular_file(LevelFileName::SolutionFile(LevelsFolder(), name), ec);
        out.push_back({name, engine_.GetPrefs().GetInt(BestStarsKey(name), 0), proven});
    }
    // Directory order is unspecified, and the rows are addressed by index.
    std::sort(out.begin(), out.end(), [](const SavedLevel& a, const SavedLevel& b) { return a.name < b.name; });
    return out;
}

void EditorSession::PlaySaved(const std::string& name) {
    if (mode_ != EditorMode::MyLevels) return;
    std::string why;
    const std::optional<std::string> safe = LevelFileName::From(name, why);
    if (!safe) return;
    try {
        const std::filesystem::path file = LevelFileName::LevelFile(LevelsFolder(), *safe);
        // Read once, before the scene loads: the play scene is built from this copy, so RETRY does
        // not go back to the file.
        playingLevel_ = engine::data::ReadJsonFile(file, file.string());
    } catch (const std::exception& e) {
        engine::log::Warning(e.what());
        return;
    }
    // Set only after the read has succeeded, so playing_ and playingLevel_ always describe the
    // same level and a failure leaves the list on screen.
    playing_ = *safe;
    engine_.LoadScene(playIndex_);
}

// After the prefs are the player's again: the best of the play just ended.
void EditorSession::KeepBestStars() {
    // A best of 2 replaces a stored 1 but leaves a stored 3. Setting the count to zero afterwards
    // makes a second call do nothing, as when Close follows the list's own call.
    if (!myLevels_ || playing_.empty() || bestThisPlay_ <= 0) return;
    const std::string key = BestStarsKey(playing_);
    if (bestThisPlay_ > engine_.GetPrefs().GetInt(key, 0)) engine_.GetPrefs().SetInt(key, bestThisPlay_);
    bestThisPlay_ = 0;
}

json EditorSession::MyLevelsSceneJson() const {
    json scene = {{"name", "my_levels"}, {"objects", json::array()}};
    try {
        // The camera and backdrop are borrowed from the empty level, so the list looks like the
        // editor without a scene file of its own.
        const json empty = engine::data::ReadJsonFile(engine_.GetConfig().assetsFolder / "editor" / "empty.json", "empty level");
        for (const json& o : empty["objects"])
            if (o.value("name", "") == "Main Camera" || o.value("name", "") == "Backdrop") scene["objects"].push_back(o);
    } catch (const std::exception&) {
        // The list shows without its backdrop.
    }
    scene["objects"].push_back({{"name", "MyLevels"}, {"components", json::array({{{"type", "MyLevelsList"}}})}});
    std::vector<std::string> names;
    std::vector<int> stars;
    std::vector<bool> proven;
    // The three vectors grow in step: index i is the same level in each, and it is the number
    // behind the row's "mine:<i>" id.
    for (const SavedLevel& l : SavedLevels()) {
        names.push_back(l.name);
        stars.push_back(l.bestStars);
        proven.push_back(l.proven);
    }
    const std::vector<EditorButton> buttons = EditorLayout::MyLevelButtons(names, stars, proven);
    std::vector<EditorText> texts{{"MY LEVELS", {540.0f, 2200.0f}, 64}};
    if (names.empty()) texts.push_back({"NO LEVEL SAVED YET: MAKE ONE", {540.0f, 1500.0f}, 40});
    scene["objects"].push_back(EditorLayout::Canvas(buttons, texts));
    return scene;
}

// ---------------------------------------------------------------- the level

void EditorSession::Refresh() {
    // Redraws by loading the edit scene again from the current fields, so whatever should show
    // must be set before this is called.
    if (mode_ == EditorMode::Edit) engine_.LoadScene(editIndex_);
}

void EditorSession::Preview(json level) {
    // Changes what is shown without an undo step, for a drag in progress. The comparison spares a
    // scene load when nothing moved. Commit turns the preview into a step; Undo, Redo and Play
    // replace it with the history's state.
    if (level == working_) return;
    working_ = std::move(level);
    Refresh();
}

bool EditorSession::Commit(std::string label) {
    EditorDocument doc(working_);
    // Settled before it is recorded, so the history holds exactly what is shown.
    doc.Settle();
    working_ = doc.Json();
    const bool changed = history_.Do(std::move(label), working_);
    if (changed) SetStatus(history_.UndoLabel());
    // Runs even when the history saw no change, because settling may have altered working_ since
    // it was last drawn.
    Refresh();
    return changed;
}

bool EditorSession::Apply(std::string label, json level) {
    working_ = std::move(level);
    return Commit(std::move(label));
}

bool EditorSession::Undo() {
    // Taken before the step back, because afterwards UndoLabel names the step before it.
    const std::string label = history_.UndoLabel();
    if (!history_.Undo()) return false;
    working_ = history_.Current();
    // Undoing a "place" removes the element that Place selected, so the selection must not outlive
    // it.
    if (!EditorDocument(working_).Find(selected_)) selected_.clear();
    SetStatus("UNDO: " + label);
    Refresh();
    return true;
}

bool EditorSession::Redo() {
    if (!history_.Redo()) return false;
    working_ = history_.Current();
    // Read after the step here, unlike in Undo: the step just redone is now the one that could be
    // undone next.
    SetStatus("REDO: " + history_.UndoLabel());
    Refresh();
    return true;
}

// Finds a direct child of an object named "Level"; a child without a name goes by its template.
// The pointer leads into the caller's own `level`, so it changes nothing in the session until that
// JSON is handed to Apply, and it must not be used once the JSON has been moved from.
json* EditorSession::Element(json& level, const std::string& name) const {
    if (!level.contains("objects")) return nullptr;
    for (json& o : level["objects"]) {
        if (o.value("name", "") != "Level" || !o.contains("children")) continue;
        for (json& c : o["children"])
            if (c.value("name", c.value("template", "")) == name) return &c;
    }
    return nullptr;
}

// ---------------------------------------------------------------- commands

engine::Vec2 EditorSession::Snapped(engine::Vec2 w) const {
    // With snapping off, positions are still rounded to thousandths, so 1.23456 becomes 1.235 and
    // the level text stays short.
    const float step = snap_ ? kGrid : 0.001f;
    return {std::round(w.x / step) * step, std::round(w.y / step) * step};
}

float EditorSession::SnappedAngle(float degrees) const {
    // The free setting keeps tenths of a degree: 12.34 becomes 12.3.
    return snap_ ? std::round(degrees / kAngleStep) * kAngleStep : std::round(degrees * 10.0f) / 10.0f;
}

float EditorSession::SnappedLength(float length) const {
    const float step = snap_ ? kGrid : 0.001f;
    // Clamped after rounding, so the limits hold even if they are not multiples of the step.
    return std::clamp(std::round(length / step) * step, ElementFactory::kMinLength, ElementFactory::kMaxLength);
}

// `min` and `max` are the element's edges relative to its position. In a frame from -5 to 5, edges
// at -1 and 2 let the position run from -4 to 3. Edges at -4 and 8 do not fit, so the position
// becomes -2 and the element spans -6 to 6. That case must come first, because std::clamp needs
// its lower bound not to exceed its upper one.
engine::Vec2 EditorSession::KeptInside(engine::Vec2 want, engine::Vec2 min, engine::Vec2 max) {
    auto axis = [](float p, float lo, float hi, float frameLo, float frameHi) {
        if (hi - lo > frameHi - frameLo) return (frameLo + frameHi) * 0.5f - (lo + hi) * 0.5f;  // too big: centred
        return std::clamp(p, frameLo - lo, frameHi - hi);
    };
    return {axis(want.x, min.x, max.x, kFrameMin.x, kFrameMax.x), axis(want.y, min.y, max.y, kFrameMin.y, kFrameMax.y)};
}

std::string EditorSession::Place(const TrayEntry& entry, engine::Vec2 world) {
    // Gravity is a switch of the whole level, not an element: the press flips it and the empty
    // name says that nothing was placed.
    if (entry.kind == "gravity") {
        SetGravity(!EditorDocument(Level()).Gravity());
        return {};
    }
    EditorDocument doc(Level());
    const std::string name = doc.UniqueName(ElementFactory::BaseName(entry));
    doc.Add(ElementFactory::Build(entry, name));
    doc.SetPosition(name, Snapped(world));
    // Selected before Apply, whose reload then draws the new element with its handles.
    selected_ = name;
    Apply(fmt::format("place {}", name), doc.Json());
    return name;
}

bool EditorSession::Move(const std::string& element, engine::Vec2 world) {
    EditorDocument doc(Level());
    if (!doc.Find(element)) return false;
    doc.SetPosition(element, Snapped(world));
    return Apply(fmt::format("move {}", element), doc.Json());
}

bool EditorSession::Rotate(const std::string& element, float degrees) {
    // Works on a copy, so a refusal below leaves the session untouched. Apply too gives false when
    // the history reports no change.
    json level = Level();
    json* e = Element(level, element);
    if (!e || !ElementFactory::Rotates(*e)) return false;
    ElementFactory::SetRotation(*e, SnappedAngle(degrees));
    return Apply(fmt::format("turn {}", element), std::move(level));
}

bool EditorSession::SetLength(const std::string& element, float length) {
    json level = Level();
    json* e = Element(level, element);
    if (!e || !ElementFactory::HasLength(*e)) return false;
    ElementFactory::SetLength(*e, SnappedLength(length));
    return Apply(fmt::format("stretch {}", element), std::move(level));
}

bool EditorSession::SetBalls(const std::string& element, int balls) {
    json level = Level();
    json* e = Element(level, element);
    if (!e || ElementFactory::KindOf(*e) != "hopper") return false;
    // SetHopper writes count and liquid together, so the present liquid is read back and passed
    // on. The label reads the count from the element, and so shows the clamped number instead of
    // the one asked for.
    ElementFactory::SetHopper(*e, std::clamp(balls, 1, ElementFactory::kMaxBalls), ElementFactory::Liquid(*e));
    return Apply(fmt::format("{} balls in {}", ElementFactory::Balls(*e), element), std::move(level));
}

bool EditorSession::CycleLiquid(const std::string& element) {
    json level = Level();
    json* e = Element(level, element);
    if (!e) return false;
    const std::string kind = ElementFactory::KindOf(*e);
    if (kind != "hopper" && kind != "cup") return false;
    const auto at = std::find(kLiquids.begin(), kLiquids.end(), ElementFactory::Liquid(*e));
    // "Lava" gives "Acid", and "Acid" wraps to "Water", as does a liquid not in the list. The test
    // for end() comes first, since stepping past it is undefined.
    const std::string next = at == kLiquids.end() || at + 1 == kLiquids.end() ? kLiquids[0] : *(at + 1);
    if (kind == "hopper") ElementFactory::SetHopper(*e, ElementFactory::Balls(*e), next);
    else ElementFactory::SetCupLiquid(*e, next);
    return Apply(fmt::format("{} for {}", next, element), std::move(level));
}

bool EditorSession::Delete(const std::string& element) {
    EditorDocument doc(Level());
    if (!doc.Remove(element)) return false;
    // Cleared before Apply, so the reloaded scene does not look for handles on an element that is
    // gone.
    if (selected_ == element) selected_.clear();
    return Apply(fmt::format("delete {}", element), doc.Json());
}

bool EditorSession::SetInkBudget(float units) {
    EditorDocument doc(Level());
    // A request for 100 is stored as 60, and the label is read back from the document to show it.
    doc.SetInkBudget(std::clamp(units, 0.5f, 60.0f));
    return Apply(fmt::format("ink {:g}", doc.InkBudget()), doc.Json());
}

bool EditorSession::SetStarPercentage(int star, int percent) {
    EditorDocument doc(Level());
    // Stars count from 1 here, while EditorScreen::stars counts from 0.
    doc.SetStarPercentage(star, percent);
    return Apply(fmt::format("star {} at {} %", star, doc.StarPercentage(star)), doc.Json());
}

bool EditorSession::SetGravity(bool on) {
    EditorDocument doc(Level());
    doc.SetGravity(on);
    return Apply(on ? "gravity switch on" : "gravity switch off", doc.Json());
}

// ---------------------------------------------------------------- selection and messages

void EditorSession::Select(const std::string& element) {
    // Selecting is not an undo step. The name is not checked: Screen and EditSceneJson look it up
    // and treat an unknown one as no selection.
    if (element == selected_) return;
    selected_ = element;
    Refresh();
}

void EditorSession::SetStatus(std::string line, std::vector<std::string> problems) {
    // std::toupper is undefined for negative values, hence the unsigned char. The problem lines
    // keep their case.
    std::transform(line.begin(), line.end(), line.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    status_ = std::move(line);
    problems_ = std::move(problems);
}

EditorScreen EditorSession::Screen() const {
    EditorScreen s;
    s.tray = tray_.Entries();
    s.snap = snap_;
    // Read from working_, so the panel's values follow a preview before it is committed.
    const EditorDocument doc(working_);
    s.gravity = doc.Gravity();
    s.levelPanel = levelPanel_;
    if (const json* e = doc.Find(selected_)) {
        s.selectedKind = ElementFactory::KindOf(*e);
        s.balls = ElementFactory::Balls(*e);
        s.liquid = ElementFactory::Liquid(*e);
    }
    s.ink = doc.InkBudget();
    for (int i = 0; i < 3; ++i) s.stars[i] = doc.StarPercentage(i + 1);
    s.name = name_;
    s.status = status_;
    s.problems = problems_;
    return s;
}

// ---------------------------------------------------------------- PLAY and EDIT

void EditorSession::Play() {
    if (mode_ != EditorMode::Edit) return;
    drag_ = {};
    // Play shows the committed level, so a drag still in progress is dropped here, and working_
    // matches on the way back.
    working_ = history_.Current();
    engine_.LoadScene(playIndex_);
}

void EditorSession::Edit() {
    if (mode_ != EditorMode::Play) return;
    if (myLevels_) {
        // With myLevels_ set this index builds the list of saved levels, so there is no working
        // copy to restore.
        engine_.LoadScene(editIndex_);
        return;
    }
    working_ = history_.Current();
    engine_.LoadScene(editIndex_);
}

void EditorSession::WatchPlay(int stars) {
    if (myLevels_) {
        // Called on each update, and the judge's count may fall again, so the highest seen is kept
        // until KeepBestStars stores it.
        if (mode_ == EditorMode::Play) bestThisPlay_ = std::max(bestThisPlay_, stars);
        return;
    }
    if (mode_ != EditorMode::Play || keptThisPlay_ || stars < 3) return;
    auto* input = engine_.GetSubsystem<engine::Input>();
    engine::TouchRecorder* recorder = input ? input->GetRecorder() : nullptr;
    if (!recorder) return;
    // Set once a recorder is found, so later updates of the same play do not finish the recording
    // again.
    keptThisPlay_ = true;
    SetSolution(recorder->Finish());
    SetStatus("3 STARS: YOUR TOUCHES ARE THE SOLUTION");
}

void EditorSession::SetSolution(engine::TouchTimeline solution) {
    solution_ = std::move(solution);
    // Remembers which level the touches were made on; Solution compares against it.
    solutionFor_ = history_.Current();
}

const engine::TouchTimeline* EditorSession::Solution() const {
    // An edit after the three stars hides the solution, and undoing that edit brings it back,
    // because the comparison is by content.
    return solution_ && solutionFor_ == history_.Current() ? &*solution_ : nullptr;
}

// ---------------------------------------------------------------- saving

std::filesystem::path EditorSession::LevelsFolder() const {
    // An empty path means that nothing can be kept, and callers test for it before they write.
    const std::filesystem::path& data = engine_.GetConfig().dataFolder;
    return data.empty() ? std::filesystem::path() : data / "levels";
}

SaveResult EditorSession::Save(const std::string& typedName) {
    SaveResult result;
    std::string why;
    const std::optional<std::string> name = LevelFileName::From(typedName, why);
    if (!name) {
        result.message = why;
        return result;
    }
    if (LevelsFolder().empty()) {
        result.message = "No data folder: this game keeps nothing, so the level cannot be saved";
        return result;
    }
    // The new name goes into a copy. Renaming inside history_ would change the level that
    // solutionFor_ is compared with and lose the solution.
    EditorDocument doc(history_.Current());
    doc.SetName(*name);
    result.problems = LevelCheck::Run(engine_.GetConfig().assetsFolder, doc.Json());
    // Puts errors ahead of warnings, each group in the checker's order; warnings alone do not stop
    // the save.
    std::stable_partition(result.problems.begin(), result.problems.end(), [](const LevelProblem& p) { return p.error; });
    if (LevelCheck::HasErrors(result.problems)) {
        result.message = "NOT SAVED: MEND THESE FIRST";
        return result;
    }
    std::error_code ec;
    std::filesystem::create_directories(LevelsFolder(), ec);
    result.file = LevelFileName::LevelFile(LevelsFolder(), *name);
    const std::filesystem::path solutionFile = LevelFileName::SolutionFile(LevelsFolder(), *name);
    if (!engine::WriteFileAtomically(result.file, LevelText::Write(doc.Json()))) {
        result.message = fmt::format("NOT SAVED: {} cannot be written", result.file.string());
        return result;
    }
    // From here the save stands, whatever the proof says: a level may be saved without being
    // proven.
    result.saved = true;
    name_ = *name;
    // The solution goes beside the level only when it proves it; an old one of another level goes.
    const engine::TouchTimeline* solution = Solution();
    // Replays against the file just written, so the level must be on disk first.
    const ProofResult proof = solution ? LevelProof::Replay(engine_.GetConfig().assetsFolder, result.file, *solution) : ProofResult{};
    // Proven needs both a replay that succeeds and a solution file that was written; otherwise the
    // old solution file is removed, and the error code absorbs there being none.
    if (proof.Proven() && engine::WriteFileAtomically(solutionFile, solution->ToJsonText())) {
        result.proven = true;
        result.message = fmt::format("SAVED {}: PROVEN, ITS SOLUTION EARNS 3 STARS", *name);
    } else {
        std::filesystem::remove(solutionFile, ec);
        result.message = solution ? fmt::format("SAVED {}: YOUR 3 STARS DID NOT REPLAY ({}): PLAY IT AGAIN", *name, proof.stars)
                                  : fmt::format("SAVED {}: PLAY IT TO 3 STARS TO PROVE IT", *name);
    }
    return result;
}

std::filesystem::path EditorSession::Export() {
    const std::filesystem::path& data = engine_.GetConfig().dataFolder;
    if (data.empty()) {
        SetStatus("NO DATA FOLDER: NOTHING CAN BE EXPORTED");
        return {};
    }
    EditorDocument doc(history_.Current());
    doc.SetName(name_);
    // Takes the committed level, and the solution only if it still fits; Solution() gives null
    // otherwise.
    const std::filesystem::path file = LevelImport::Export(data / "exports", name_, doc.Json(), Solution());
    if (file.empty()) {
        SetStatus("NOT EXPORTED: THE FILE CANNOT BE WRITTEN");
        return {};
    }
    // Printed too, so a player at a terminal can copy the path.
    fmt::print("brimful: exported {}\n", file.string());
    // Output to a pipe or file is buffered, so the line is pushed out at once.
    std::fflush(stdout);
    // Assigned directly because SetStatus would put the path in capitals, which breaks it where
    // case matters.
    status_ = "EXPORTED: " + file.string();
    problems_.clear();
    return file;
}

std::string EditorSession::ImportFile(const std::filesystem::path& file) {
    const ImportResult result = LevelImport::Import(engine_.GetConfig().assetsFolder, LevelsFolder(), file);
    if (mode_ == EditorMode::Edit) {
        status_ = result.imported ? "IMPORTED " + result.name : "NOT IMPORTED";
        // The result's line is shown after a success too. The level being edited stays open; the
        // import goes only to the levels folder.
        problems_ = {result.line};
        Refresh();
    }
    return result.line;
}

// ---------------------------------------------------------------- scenes

json EditorSession::EditSceneJson() const {
    json scene = {{"name", "editor"}, {"objects", json::array()}};
    // Filters a copy for display: what is left out here is still in working_ and so is saved and
    // played.
    for (const json& object : working_.value("objects", json::array()))
        if (!LeftOutOfEditView(object)) scene["objects"].push_back(object);
    scene["objects"].push_back({{"name", "Editor"}, {"components", json::array({{{"type", "LevelEditor"}}})}});
    const EditorDocument shown(working_);
    if (const json* e = shown.Find(selected_))
        for (const json& handle : EditorHandles::Objects(*e)) scene["objects"].push_back(handle);
    const EditorScreen screen = Screen();
    scene["objects"].push_back(EditorLayout::Canvas(EditorLayout::Buttons(screen), EditorLayout::Texts(screen)));
    return scene;
}

json EditorSession::PlaySceneJson() const {
    // A copy, so the overlay and button added below do not reach the history or a saved file.
    json scene = myLevels_ ? playingLevel_ : history_.Current();
    EditorButton edit = EditorLayout::EditButton();
    if (myLevels_) edit.label = "MINE";
    // The target must match the name of the object added next, or the press finds no BackToEditor
    // to call.
    const json press = json::array({{{"type", "Button"}, {"onClick", json::array({{{"target", "EditorPlay"}, {"method", "BackToEditor"}}})}}});
    scene["objects"].push_back({{"name", "EditorPlay"}, {"components", json::array({{{"type", "EditorPlayOverlay"}}})}});
    // Under the HUD's canvas, so the level list opens over the EDIT button.
    scene["objects"].push_back({{"name", "EditorPlayCanvas"},
                                {"components", json::array({{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"sortingOrder", 9}}})},
                                {"children", json::array({EditorLayout::ButtonObject(edit, press)})}});
    return scene;
}

}  // namespace VornGames::Editor
