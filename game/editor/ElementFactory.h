#pragma once
// The scene objects of the level's elements, and the changes the editor makes
// to them. An element is one child of the level's "Level" object (a hopper is
// a group of its walls, pin and balls; a teleporter a group of its mouth and
// exit), written exactly as a hand-made level writes it, so what the editor
// saves is plain scene JSON. Everything here reads and writes that JSON: the
// element's values are read back from the objects, never kept beside them.

#include "game/editor/TrayEntry.h"

#include <nlohmann/json.hpp>

#include <string>

namespace VornGames::Editor {

class ElementFactory {
public:
    static constexpr int kMaxBalls = 30;
    static constexpr float kMinLength = 0.5f;
    static constexpr float kMaxLength = 8.5f;

    // The element of `entry` named `name`, at the origin (the caller places it).
    // Gravity is no element (see EditorDocument::SetGravity).
    [[nodiscard]] static nlohmann::json Build(const TrayEntry& entry, const std::string& name);
    // "Hopper" for a hopper: what a new element of `entry` is numbered from.
    [[nodiscard]] static std::string BaseName(const TrayEntry& entry);

    // What an element is, read from its objects: one of the tray's kinds.
    [[nodiscard]] static std::string KindOf(const nlohmann::json& element);
    [[nodiscard]] static bool Rotates(const nlohmann::json& element);
    // Walls, bars, seesaws, wood and bouncers take a length; no-draw areas a width and height.
    [[nodiscard]] static bool HasLength(const nlohmann::json& element);
    [[nodiscard]] static bool HasArea(const nlohmann::json& element);

    // The size of its box (length x thickness), or 0 x 0.
    [[nodiscard]] static float Length(const nlohmann::json& element);
    [[nodiscard]] static float Height(const nlohmann::json& element);
    static void SetLength(nlohmann::json& element, float length);
    static void SetArea(nlohmann::json& element, float width, float height);
    // A seesaw rocks from +angle to -angle; a bar turns a whole circle from its angle.
    static void SetRotation(nlohmann::json& element, float degrees);
    [[nodiscard]] static float Rotation(const nlohmann::json& element);

    // A hopper's balls and their liquid; a cup's liquid.
    [[nodiscard]] static int Balls(const nlohmann::json& hopper);
    [[nodiscard]] static std::string Liquid(const nlohmann::json& element);
    static void SetHopper(nlohmann::json& hopper, int balls, const std::string& liquid);
    static void SetCupLiquid(nlohmann::json& cup, const std::string& liquid);

    // The teleporter's exit, from its mouth.
    [[nodiscard]] static nlohmann::json* Exit(nlohmann::json& teleporter);

    // The first component of `type` on the object itself, or null.
    [[nodiscard]] static nlohmann::json* Component(nlohmann::json& object, std::string_view type);
    [[nodiscard]] static const nlohmann::json* Component(const nlohmann::json& object, std::string_view type);
};

}  // namespace VornGames::Editor
