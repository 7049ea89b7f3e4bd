#pragma once
// The level being edited, as the scene JSON it is saved as. Its elements are
// the children of the "Level" object; its ink budget, star percentages and
// gravity switch sit where every level keeps them. Nothing else is kept: the
// document is the level.

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

namespace VornGames::Editor {

class EditorDocument {
public:
    EditorDocument() = default;
    explicit EditorDocument(nlohmann::json scene) : scene_(std::move(scene)) {}

    [[nodiscard]] const nlohmann::json& Json() const { return scene_; }
    [[nodiscard]] nlohmann::json& Json() { return scene_; }

    // ---- elements ----
    [[nodiscard]] std::vector<std::string> ElementNames() const;
    [[nodiscard]] nlohmann::json* Find(const std::string& name);
    [[nodiscard]] const nlohmann::json* Find(const std::string& name) const;
    // "Hopper3" when Hopper, Hopper2 are taken (the first is the base itself).
    [[nodiscard]] std::string UniqueName(const std::string& base) const;
    // Adds `element` (named) at the end of the level; it is drawn over the others.
    void Add(nlohmann::json element);
    bool Remove(const std::string& name);
    [[nodiscard]] engine::Vec2 Position(const std::string& name) const;
    void SetPosition(const std::string& name, engine::Vec2 p);

    // ---- the level's settings ----
    [[nodiscard]] float InkBudget() const;
    void SetInkBudget(float units);
    // Star n (1..3): the percentage of the balls it needs.
    [[nodiscard]] int StarPercentage(int n) const;
    void SetStarPercentage(int n, int percent);
    [[nodiscard]] bool Gravity() const;
    void SetGravity(bool on);
    [[nodiscard]] std::string Name() const { return scene_.value("name", ""); }
    void SetName(const std::string& name) { scene_["name"] = name; }

    // What follows from the elements: the stability tracker watches the
    // liquids the cups take. Called after every change.
    void Settle();

    // A top-level object by name, or null.
    [[nodiscard]] nlohmann::json* Root(const std::string& name);
    [[nodiscard]] const nlohmann::json* Root(const std::string& name) const;

private:
    [[nodiscard]] nlohmann::json& LevelChildren();
    [[nodiscard]] const nlohmann::json* LevelChildren() const;
    [[nodiscard]] nlohmann::json* Judge();
    [[nodiscard]] const nlohmann::json* Judge() const;
    [[nodiscard]] nlohmann::json* HudChildren();

    nlohmann::json scene_ = nlohmann::json::object();
};

}  // namespace VornGames::Editor
