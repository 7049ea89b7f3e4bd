#pragma once
// A small level in a build of three (build indices 2, 3, 4): three water
// balls, two of them over the cup, so the level earns two stars of three; a
// drawing surface with the blocked band at the top, and the level canvas with
// its level list and hint button.

#include "tests/game/ui/LevelEndTest.h"

#include "engine/core/Engine.h"
#include "game/framework/LevelManager.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/input/InputReader.h"
#include "game/ui/UILevelSelect.h"
#include "game/ui/UILevelSlot.h"

#include <string>

namespace uitest {

class LevelSelect : public LevelEnd {
protected:
    void Start(int buildIndex) { StartLevel("level_select.json", 3, buildIndex); }

    VornGames::UILevelSelect& List() { return The<VornGames::UILevelSelect>(); }
    int Pref(const char* key) { return e.GetPrefs().GetInt(key, -1); }
    void TapObject(const std::string& path) {
        const engine::Vec3 at = Object(path).GetTransform().GetPosition();  // a UI element's screen point
        Tap(at.x, at.y);
    }
    // Opens the list with its button and lets the opening play out.
    void OpenList() {
        TapObject("LevelCanvas/LevelSelect/Open");
        game.RunFrames(150);
    }
    void TapSlot(std::size_t slot) {
        const engine::Vec3 at = List().Slots().at(slot)->GetTransform().GetPosition();
        Tap(at.x, at.y);
        game.RunFrames(1);
    }
    void MoveBall(const char* name, engine::Vec2 to) {
        Object(std::string("Balls/") + name).GetTransform().SetPosition({to.x, to.y, 0.0f});
    }
    [[nodiscard]] int Stars() { return The<VornGames::LevelCompletionSuccessManager>().StarsEarned(); }
    [[nodiscard]] float Ink() { return The<VornGames::InputReader>().CurrentLineTotalLength; }
};

// A finger drawn left to right across the middle of the screen (world y about -1.45).
inline constexpr const char* kSwipe = R"({"frames": [
    {"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 300, "y": 1000}]},
    {"frame": 1, "touches": [{"id": 0, "phase": "Moved", "x": 450, "y": 1000}]},
    {"frame": 2, "touches": [{"id": 0, "phase": "Moved", "x": 600, "y": 1000}]},
    {"frame": 3, "touches": [{"id": 0, "phase": "Moved", "x": 750, "y": 1000}]},
    {"frame": 4, "touches": [{"id": 0, "phase": "Ended", "x": 750, "y": 1000}]},
    {"frame": 20, "touches": [{"id": 0, "phase": "Began", "x": 100, "y": 400}]},
    {"frame": 21, "touches": [{"id": 0, "phase": "Ended", "x": 900, "y": 400}]}]})";

}  // namespace uitest
