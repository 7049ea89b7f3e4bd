#pragma once
// The level editor of one engine: the level being made (its scene JSON and
// the undo history), the two scenes it shows, and the moves between them.
//
// While the editor is open the build list has two more scenes after the
// build's own: the test play (a level like any other, RETRY and all) and the
// edit view. Both are built from the level's JSON each time they load, so the
// edit view after any change, undo or PLAY is exactly the level's JSON again.
// The edit view shows the level frozen (time scale 0) without its HUD,
// drawing or managers, with the editor's tools over it. During PLAY the
// preferences are held (see PreferenceStore::Hold): the test play never
// touches the player's progress. Loading any other scene closes the editor.

#include "engine/core/Subsystem.h"
#include "engine/input/TouchTimeline.h"
#include "game/editor/EditorDrag.h"
#include "game/editor/EditorHistory.h"
#include "game/editor/EditorLayout.h"
#include "game/editor/EditorTray.h"
#include "game/editor/LevelCheck.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
struct SceneEntry;
}  // namespace engine

namespace VornGames::Editor {

enum class EditorMode { Off, Edit, Play, MyLevels };

struct SaveResult {
    bool saved = false;
    bool proven = false;               // the saved solution replays to 3 stars
    std::vector<LevelProblem> problems;  // the checker's, errors first
    std::string message;                 // one line for the status
    std::filesystem::path file;
};

class EditorSession final : public engine::Subsystem {
public:
    static constexpr float kGrid = 0.25f;      // world units, with snap on
    static constexpr float kAngleStep = 15.0f;  // degrees, with snap on
    static constexpr engine::Vec2 kFrameMin{-4.45f, -8.6f};  // the play frame below the top band
    static constexpr engine::Vec2 kFrameMax{4.45f, 8.3f};    // ... and above the bottom band

    explicit EditorSession(engine::Engine& engine);
    [[nodiscard]] static EditorSession* Of(engine::Engine& engine);

    // ---- opening: each prepares the level and the build list; ShowEdit or the
    // app's LoadSceneNow(EditIndex()) then shows it ----
    bool OpenEmpty(std::string& why);
    // A copy of a level file (shipped or saved); its solution beside it comes too.
    bool OpenFile(const std::filesystem::path& file, std::string& why);
    // `what`: a file, a build index ("12") or the name of a saved level.
    bool OpenNamed(const std::string& what, std::string& why);
    bool OpenLevel(nlohmann::json level, std::string name, std::string& why);
    void ShowEdit();
    // The player's saved levels as a list to play: RETRY, stars and NEXT (back to
    // the list) as in any level, the best stars kept as "MyLevelStars_<name>".
    bool OpenMyLevels(std::string& why);
    void PlaySaved(const std::string& name);
    // From the list back to the level being made, if there is one (nothing made is lost).
    bool ResumeEditing();
    // The saved levels, by name, with their best stars and whether a solution proves them.
    struct SavedLevel {
        std::string name;
        int bestStars = 0;
        bool proven = false;
    };
    [[nodiscard]] std::vector<SavedLevel> SavedLevels() const;
    [[nodiscard]] static std::string BestStarsKey(const std::string& name) { return "MyLevelStars_" + name; }
    [[nodiscard]] int EditIndex() const { return editIndex_; }
    [[nodiscard]] int PlayIndex() const { return playIndex_; }
    [[nodiscard]] EditorMode Mode() const { return mode_; }
    [[nodiscard]] bool ShowingMyLevels() const { return myLevels_; }
    // Closes the editor: the build list, the preferences and time are the game's again.
    void Close();

    // ---- the level ----
    [[nodiscard]] const nlohmann::json& Level() const { return history_.Current(); }
    // What the edit view shows: the level, or the level with the drag in progress.
    [[nodiscard]] const nlohmann::json& Working() const { return working_; }
    [[nodiscard]] const EditorHistory& History() const { return history_; }
    [[nodiscard]] const EditorTray& Tray() const { return tray_; }
    [[nodiscard]] const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // Shows `level` without keeping it (a drag in progress).
    void Preview(nlohmann::json level);
    // Keeps what Preview showed as one undo step; false when nothing changed.
    bool Commit(std::string label);
    // Keeps `level` as one undo step and shows it.
    bool Apply(std::string label, nlohmann::json level);
    bool Undo();
    bool Redo();

    // ---- commands, each one undo step ----
    std::string Place(const TrayEntry& entry, engine::Vec2 world);  // the new element's name, "" for none
    bool Move(const std::string& element, engine::Vec2 world);
    bool Rotate(const std::string& element, float degrees);
    bool SetLength(const std::string& element, float length);
    bool SetBalls(const std::string& element, int balls);
    bool CycleLiquid(const std::string& element);
    bool Delete(const std::string& element);
    bool SetInkBudget(float units);
    bool SetStarPercentage(int star, int percent);
    bool SetGravity(bool on);

    // Rounds to the grid and the angle steps when snap is on.
    [[nodiscard]] engine::Vec2 Snapped(engine::Vec2 world) const;
    [[nodiscard]] float SnappedAngle(float degrees) const;
    [[nodiscard]] float SnappedLength(float length) const;
    // Where an element whose bounds are `min`..`max` around it may sit, nearest `want`.
    [[nodiscard]] static engine::Vec2 KeptInside(engine::Vec2 want, engine::Vec2 min, engine::Vec2 max);

    // ---- selection, panels, messages ----
    void Select(const std::string& element);
    [[nodiscard]] const std::string& Selected() const { return selected_; }
    void ToggleSnap() { snap_ = !snap_; Refresh(); }
    [[nodiscard]] bool Snap() const { return snap_; }
    void ToggleLevelPanel() { levelPanel_ = !levelPanel_; Refresh(); }
    void SetStatus(std::string line, std::vector<std::string> problems = {});
    [[nodiscard]] const std::string& Status() const { return status_; }
    [[nodiscard]] EditorScreen Screen() const;
    [[nodiscard]] EditorDrag& Drag() { return drag_; }

    // ---- PLAY and EDIT ----
    void Play();
    void Edit();
    // In PLAY, once a frame: at 3 stars the touches of this attempt become the solution.
    void WatchPlay(int stars);
    // The recorded solution, when it was made on the level as it is now.
    [[nodiscard]] const engine::TouchTimeline* Solution() const;
    void SetSolution(engine::TouchTimeline solution);

    // ---- saving ----
    [[nodiscard]] std::filesystem::path LevelsFolder() const;
    // Checks, then writes levels/<name>.json (and the solution when it proves the level).
    SaveResult Save(const std::string& typedName);
    // Writes the level and its solution as one file into <data folder>/exports; its path, or empty.
    std::filesystem::path Export();
    // A level file dropped on the window: checked and added to the saved levels; the line says how it went.
    std::string ImportFile(const std::filesystem::path& file);

    // ---- the scenes ----
    [[nodiscard]] nlohmann::json EditSceneJson() const;
    [[nodiscard]] nlohmann::json PlaySceneJson() const;
    [[nodiscard]] nlohmann::json MyLevelsSceneJson() const;

    void OnSceneLoaded(engine::Engine& engine, engine::Scene& scene) override;

private:
    bool Start(nlohmann::json level, std::string name, std::string& why);
    void InstallBuildList();
    void Refresh();  // shows Working() again
    nlohmann::json* Element(nlohmann::json& level, const std::string& name) const;
    [[nodiscard]] std::string FreeName() const;

    engine::Engine& engine_;
    EditorTray tray_;
    EditorHistory history_;
    nlohmann::json working_;
    std::string name_;
    std::string selected_;
    std::string status_;
    std::vector<std::string> problems_;
    bool snap_ = true;
    bool levelPanel_ = false;
    EditorDrag drag_;
    EditorMode mode_ = EditorMode::Off;
    int playIndex_ = -1;
    int editIndex_ = -1;
    std::optional<engine::TouchTimeline> solution_;
    nlohmann::json solutionFor_;  // the level the solution was recorded on
    bool keptThisPlay_ = false;
    bool myLevels_ = false;        // the list of saved levels, not the editor
    std::string playing_;          // the saved level being played
    nlohmann::json playingLevel_;
    int bestThisPlay_ = 0;
    void KeepBestStars();
};

}  // namespace VornGames::Editor
