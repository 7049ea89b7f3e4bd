#pragma once
// Where the editor's buttons and lines of text sit on the portrait screen
// (logical pixels, origin bottom left), and the canvas that draws them. The
// tools fill the top band and the tray the bottom band, so neither covers the
// play frame; the element's own steppers and the level's panel open over it
// only while they are wanted. The editor reads presses against these same
// rectangles, so what is drawn is what is pressed.

#include "game/editor/TrayEntry.h"

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace VornGames::Editor {

struct EditorButton {
    std::string id;     // what a press does: "play", "tray:3", "bin", "balls+", ...
    std::string label;
    engine::Vec2 centre;  // logical pixels
    engine::Vec2 size;
    std::string color = "#3A4A60";
    int fontSize = 34;
    float corner = 0.3f;  // the rounding, a share of the shorter side

    [[nodiscard]] bool Contains(engine::Vec2 p) const {
        return p.x >= centre.x - size.x * 0.5f && p.x <= centre.x + size.x * 0.5f && p.y >= centre.y - size.y * 0.5f &&
               p.y <= centre.y + size.y * 0.5f;
    }
};

struct EditorText {
    std::string text;
    engine::Vec2 centre;
    int fontSize = 30;
    std::string color = "#FFFFFFE6";
};

// What the screen shows besides the level: plain values the session fills in.
struct EditorScreen {
    std::vector<TrayEntry> tray;
    bool snap = true;
    bool gravity = false;
    bool levelPanel = false;
    std::string selectedKind;  // "" when nothing is selected
    int balls = 0;
    std::string liquid;
    float ink = 0.0f;
    int stars[3] = {0, 0, 0};
    std::string name;
    std::string status;                 // one line under the tools
    std::vector<std::string> problems;  // the checker's lines, shown over the level
};

class EditorLayout {
public:
    static constexpr int kTrayColumns = 7;

    [[nodiscard]] static std::vector<EditorButton> Buttons(const EditorScreen& screen);
    [[nodiscard]] static std::vector<EditorText> Texts(const EditorScreen& screen);
    // The canvas object of the edit scene, drawing `buttons` and `texts`.
    [[nodiscard]] static nlohmann::json Canvas(const std::vector<EditorButton>& buttons, const std::vector<EditorText>& texts);
    // The PLAY scene's one button back, beside the level list in the top band.
    [[nodiscard]] static EditorButton EditButton();
    [[nodiscard]] static nlohmann::json ButtonObject(const EditorButton& b, const nlohmann::json& extraComponents);

    // The list of saved levels: a row each ("mine:<i>"), then MAKE and BACK.
    static constexpr int kMaxListedLevels = 12;
    [[nodiscard]] static std::vector<EditorButton> MyLevelButtons(const std::vector<std::string>& names,
                                                                  const std::vector<int>& stars, const std::vector<bool>& proven);

    // The first button under `p`, or null.
    [[nodiscard]] static const EditorButton* At(const std::vector<EditorButton>& buttons, engine::Vec2 p);

    // World units and logical pixels (the camera shows 20 units over 2340 pixels).
    [[nodiscard]] static engine::Vec2 ToWorld(engine::Vec2 screen);
    [[nodiscard]] static engine::Vec2 ToScreen(engine::Vec2 world);
};

}  // namespace VornGames::Editor
