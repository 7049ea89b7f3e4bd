/*
 * Turns the editor's state into buttons and texts at fixed places on the logical screen, and those
 * into the JSON of a UI canvas. Buttons and Texts are meant to be given the same EditorScreen,
 * since their rows line up by matching coordinates. Canvas draws the button list and At searches
 * it for a press, so picture and touch area come from the same rectangles. The button's id carries
 * the meaning of a press. No state is kept between calls, and y grows upwards throughout.
 */
#include "game/editor/EditorLayout.h"

#include "engine/core/LogicalScreen.h"

#include <fmt/format.h>

#include <algorithm>

namespace VornGames::Editor {
namespace {

using json = nlohmann::json;

// The logical height spans 20 world units; ToWorld and ToScreen must share this scale to undo each
// other.
constexpr float kPixelsPerUnit = static_cast<float>(engine::kLogicalHeight) / 20.0f;
constexpr float kToolY = 2262.0f;
constexpr float kToolWidth = 165.0f;
// 13 more than the width, which is the gap between two tools.
constexpr float kToolStep = 178.0f;
constexpr float kTrayWidth = 146.0f;
constexpr float kTrayHeight = 68.0f;
constexpr float kTrayStep = 152.0f;
constexpr float kStepperY = 215.0f;  // the selected element's steppers, just over the bottom band

// Counts i from 0 at the left, with a 12 pixel margin: tool 0 is centred at x 94.5, tool 5 at
// 984.5 with its right edge at 1067.
EditorButton Tool(int i, std::string id, std::string label, std::string color = "#3A4A60") {
    return {std::move(id), std::move(label), {12.0f + kToolWidth * 0.5f + kToolStep * static_cast<float>(i), kToolY},
            {kToolWidth, 110.0f}, std::move(color), 36};
}

// Slots fill the upper row from the left, then the lower one. Slot kTrayColumns is column 0 of row
// 1, centred at (81, 42).
EditorButton TraySlot(int slot, std::string id, std::string label, std::string color) {
    const int col = slot % EditorLayout::kTrayColumns;
    const int row = slot / EditorLayout::kTrayColumns;
    return {std::move(id), std::move(label),
            {8.0f + kTrayWidth * 0.5f + kTrayStep * static_cast<float>(col), 118.0f - 76.0f * static_cast<float>(row)},
            {kTrayWidth, kTrayHeight}, std::move(color), 24};
}

// The order matters: the backing goes in first, so the controls added after it are drawn over it
// and found before it by At.
void LevelPanel(const EditorScreen& s, std::vector<EditorButton>& out) {
    // The panel's backing: it hides the level under it, and a press on it is no tool and no element.
    out.push_back({"panel", "", {540.0f, 1170.0f}, {1000.0f, 1380.0f}, "#141C26F0", 30, 0.04f});
    // The name field: drawn as a field, typed into through the UI; a press there is no tool.
    out.push_back({"name", s.name, {540.0f, 1650.0f}, {760.0f, 110.0f}, "#E8ECF5", 44});
    // The heights repeat in Texts, which writes each row's value beside its buttons; move both
    // together. The ids come out as "ink-", "ink+", "star1-" and so on.
    const struct { const char* id; float y; } rows[] = {{"ink", 1500.0f}, {"star1", 1380.0f}, {"star2", 1260.0f}, {"star3", 1140.0f}};
    for (const auto& row : rows) {
        out.push_back({fmt::format("{}-", row.id), "-", {640.0f, row.y}, {110.0f, 100.0f}, "#5B6B82", 48});
        out.push_back({fmt::format("{}+", row.id), "+", {900.0f, row.y}, {110.0f, 100.0f}, "#5B6B82", 48});
    }
    // The caption tells the present state, not what a press will do.
    out.push_back({"gravity", s.gravity ? "GRAVITY: ON" : "GRAVITY: OFF", {540.0f, 1010.0f}, {420.0f, 100.0f},
                   s.gravity ? "#4CC36B" : "#5B6B82", 36});
    out.push_back({"done", "DONE", {540.0f, 870.0f}, {300.0f, 110.0f}, "#F2A541", 40});
    out.push_back({"export", "EXPORT", {540.0f, 730.0f}, {300.0f, 100.0f}, "#2E86C1", 36});
    out.push_back({"mine", "MY LEVELS", {540.0f, 600.0f}, {300.0f, 100.0f}, "#2E86C1", 36});
}

// Other kinds get no steppers. The hopper's ball count is written by Texts at x 650, midway
// between the right edge of BALLS + at 470 and the left edge of the liquid button at 830.
void Steppers(const EditorScreen& s, std::vector<EditorButton>& out) {
    if (s.selectedKind == "hopper") {
        out.push_back({"balls-", "BALLS -", {150.0f, kStepperY}, {200.0f, 80.0f}, "#5B6B82", 30});
        out.push_back({"balls+", "BALLS +", {370.0f, kStepperY}, {200.0f, 80.0f}, "#5B6B82", 30});
    }
    if (s.selectedKind == "hopper" || s.selectedKind == "cup")
        out.push_back({"liquid", s.liquid, {930.0f, kStepperY}, {200.0f, 80.0f}, "#5B6B82", 30});
}

// The level's name as a field of the UI, holding the name.
json NameField(const EditorButton& b) {
    // The text component is given by its path, so "EditorCanvas", "NameField" and "Text" must
    // match the names used here and in Canvas. The label goes into both the field and its text, so
    // the two start out equal.
    json field = {{"name", "NameField"},
                  {"components", json::array({{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}},
                                               {"anchoredPosition", {b.centre.x, b.centre.y}}, {"sizeDelta", {b.size.x, b.size.y}}},
                                              {{"type", "Image"}, {"sprite", {{"shape", "RoundedBox"}, {"cornerRadius", 0.25}}},
                                               {"color", b.color}},
                                              {{"type", "InputField"}, {"textComponent", "EditorCanvas/NameField/Text"},
                                               {"text", b.label}, {"characterLimit", 40}},
                                              {{"type", "EditorNameField"}}})},
                  {"children", json::array({{{"name", "Text"},
                                             {"components", json::array({{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {-40, 0}}},
                                                                         {{"type", "UiText"}, {"text", b.label}, {"fontSize", b.fontSize},
                                                                          {"alignment", "MiddleLeft"}, {"color", "#2E3550"},
                                                                          {"richText", false}, {"raycastTarget", false}}})}}})}};
    return field;
}

}  // namespace

std::vector<EditorButton> EditorLayout::Buttons(const EditorScreen& s) {
    std::vector<EditorButton> out;
    out.push_back(Tool(0, "play", "PLAY", "#4CC36B"));
    out.push_back(Tool(1, "undo", "UNDO"));
    out.push_back(Tool(2, "redo", "REDO"));
    out.push_back(Tool(3, "snap", s.snap ? "SNAP" : "FREE", s.snap ? "#2E86C1" : "#3A4A60"));
    out.push_back(Tool(4, "level", "LEVEL", s.levelPanel ? "#F2A541" : "#3A4A60"));
    out.push_back(Tool(5, "save", "SAVE", "#F2A541"));
    // Two rows, with the last slot held back for the bin. Tray entries beyond the remaining slots
    // are not shown.
    const int slots = kTrayColumns * 2;
    int slot = 0;
    for (std::size_t i = 0; i < s.tray.size() && slot < slots - 1; ++i, ++slot) {
        const bool lit = s.tray[i].kind == "gravity" && s.gravity;
        // The number is the entry's index in the tray, so "tray:3" means s.tray[3] and must be
        // read against the same tray list.
        out.push_back(TraySlot(slot, fmt::format("tray:{}", i), s.tray[i].label, lit ? "#4CC36B" : "#2A3242"));
    }
    // Stays in the last slot however short the tray is.
    out.push_back(TraySlot(slots - 1, "bin", "BIN", "#C0392B"));
    // The panel replaces the steppers, so a selected element's steppers cannot be pressed while it
    // is open.
    if (s.levelPanel) LevelPanel(s, out);
    else Steppers(s, out);
    return out;
}

std::vector<EditorText> EditorLayout::Texts(const EditorScreen& s) {
    std::vector<EditorText> out;
    // The status may be empty; Canvas leaves such texts out.
    out.push_back({s.status, {540.0f, 2172.0f}, 30});
    if (s.levelPanel) {
        out.push_back({"NAME (TAP TO TYPE, RETURN TO KEEP)", {540.0f, 1750.0f}, 30});
        // The g format drops trailing zeros: 12.5 shows as "INK 12.5" and 30 as "INK 30".
        out.push_back({fmt::format("INK {:g}", s.ink), {300.0f, 1500.0f}, 40});
        // The array counts from 0 and the caption from 1; the heights 1380, 1260 and 1140 are
        // those of the star buttons.
        for (int i = 0; i < 3; ++i)
            out.push_back({fmt::format("STAR {}  {} %", i + 1, s.stars[i]), {300.0f, 1380.0f - 120.0f * static_cast<float>(i)}, 40});
    } else if (s.selectedKind == "hopper") {
        out.push_back({fmt::format("{} BALLS", s.balls), {650.0f, kStepperY}, 34});
    }
    // Problems run downwards, 44 pixels a line: the third stands at 1812. Their number is not
    // limited here.
    float y = 1900.0f;
    for (const std::string& line : s.problems) {
        out.push_back({line, {540.0f, y}, 28, "#FF8A80"});
        y -= 44.0f;
    }
    return out;
}

// Only a button with extra components is a raycast target. Canvas passes none, so its buttons are
// mere pictures and their presses have to be found through At.
json EditorLayout::ButtonObject(const EditorButton& b, const json& extraComponents) {
    json components = json::array({{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}},
                                    {"anchoredPosition", {b.centre.x, b.centre.y}}, {"sizeDelta", {b.size.x, b.size.y}}},
                                   {{"type", "Image"}, {"sprite", {{"shape", "RoundedBox"}, {"cornerRadius", b.corner}}},
                                    {"color", b.color}, {"raycastTarget", !extraComponents.empty()}}});
    for (const json& c : extraComponents) components.push_back(c);
    json label = {{"name", "Label"},
                  {"components", json::array({{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                                              {{"type", "UiText"}, {"text", b.label}, {"fontSize", b.fontSize}, {"bold", true},
                                               {"color", "#FFFFFF"}, {"raycastTarget", false}}})}};
    std::string name = b.id;
    // A slash parts the names in an object path, so it may not stay in one; the colon goes as
    // well. "tray:3" becomes "Button_tray_3".
    std::replace(name.begin(), name.end(), ':', '_');
    std::replace(name.begin(), name.end(), '/', '_');
    return {{"name", "Button_" + name}, {"components", components}, {"children", json::array({label})}};
}

json EditorLayout::Canvas(const std::vector<EditorButton>& buttons, const std::vector<EditorText>& texts) {
    json children = json::array();
    // The button with the id "name" is the one that becomes a text field. Buttons come before
    // texts among the children, which keeps the texts on top.
    for (const EditorButton& b : buttons) children.push_back(b.id == "name" ? NameField(b) : ButtonObject(b, json::array()));
    int n = 0;
    for (const EditorText& t : texts) {
        if (t.text.empty()) continue;
        // The number counts only the texts shown, so a text's object name can shift when an
        // earlier one becomes empty.
        children.push_back({{"name", fmt::format("Text{}", ++n)},
                            {"components", json::array({{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {0, 0}},
                                                         {"anchoredPosition", {t.centre.x, t.centre.y}}, {"sizeDelta", {1060, 44}}},
                                                        {{"type", "UiText"}, {"text", t.text}, {"fontSize", t.fontSize},
                                                         {"bold", true}, {"color", t.color}, {"raycastTarget", false}}})}});
    }
    return {{"name", "EditorCanvas"},
            {"components", json::array({{{"type", "RectTransform"}}, {{"type", "Canvas"}, {"sortingOrder", 20}}})},
            {"children", children}};
}

// The three lists run in parallel: stars and proven need an entry for each name that is listed.
// Names past kMaxListedLevels get no button.
std::vector<EditorButton> EditorLayout::MyLevelButtons(const std::vector<std::string>& names, const std::vector<int>& stars,
                                                       const std::vector<bool>& proven) {
    std::vector<EditorButton> out;
    for (std::size_t i = 0; i < names.size() && i < static_cast<std::size_t>(kMaxListedLevels); ++i) {
        std::string shown = names[i] + "   ";
        // A filled star for each one won, hollow ones up to three: 2 gives two filled and one
        // hollow.
        for (int s = 0; s < 3; ++s) shown += s < stars[i] ? "\u2605" : "\u2606";
        if (proven[i]) shown += "   PROVEN";
        // The id holds the index into names. Rows are 135 apart and 115 high, so 20 pixels stay
        // free between them; the third is centred at 1770.
        out.push_back({fmt::format("mine:{}", i), shown, {540.0f, 2040.0f - 135.0f * static_cast<float>(i)}, {940.0f, 115.0f},
                       "#2A3242", 38});
    }
    out.push_back({"make", "MAKE", {250.0f, 150.0f}, {300.0f, 130.0f}, "#4CC36B", 48});
    out.push_back({"back", "BACK", {830.0f, 150.0f}, {300.0f, 130.0f}, "#F2A541", 48});
    return out;
}

EditorButton EditorLayout::EditButton() { return {"edit", "EDIT", {840.0f, 2230.0f}, {150.0f, 110.0f}, "#F2A541", 36}; }

// The result points into the given vector and is null when the press hits no button.
const EditorButton* EditorLayout::At(const std::vector<EditorButton>& buttons, engine::Vec2 p) {
    // Later buttons are drawn over earlier ones: the panel's over the tools.
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
        if (it->Contains(p)) return &*it;
    return nullptr;
}

// The middle of the screen is the world's origin, and both y axes point up, so nothing is flipped.
// The top edge gives y 10.
engine::Vec2 EditorLayout::ToWorld(engine::Vec2 s) {
    return {(s.x - engine::kLogicalWidth * 0.5f) / kPixelsPerUnit, (s.y - engine::kLogicalHeight * 0.5f) / kPixelsPerUnit};
}

// The inverse of ToWorld: the world's (0, 0) lands in the middle of the screen.
engine::Vec2 EditorLayout::ToScreen(engine::Vec2 w) {
    return {engine::kLogicalWidth * 0.5f + w.x * kPixelsPerUnit, engine::kLogicalHeight * 0.5f + w.y * kPixelsPerUnit};
}

}  // namespace VornGames::Editor
