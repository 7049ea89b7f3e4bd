#pragma once
// The level checker on the level being edited, each problem in plain words
// and naming the element it is about: "Cup2: the cup takes Lava, but no ball
// of the level is Lava ...". It checks what --check-scenes checks of a level
// file: the scene loads, and every component's own check passes.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace VornGames::Editor {

struct LevelProblem {
    std::string element;  // the element's name, or "The level" for the whole level
    std::string text;     // the line shown: element, then what is wrong
    bool error = true;    // false: doubtful but playable
};

class LevelCheck {
public:
    // Checks `level` on an engine of its own, reading templates from `assets`.
    [[nodiscard]] static std::vector<LevelProblem> Run(const std::filesystem::path& assets, const nlohmann::json& level);
    [[nodiscard]] static bool HasErrors(const std::vector<LevelProblem>& problems);

    // One checker line ("level: \"Level/Cup2/Walls\" field \"X\": what") in plain words.
    [[nodiscard]] static LevelProblem Explain(std::string_view line, std::string_view display, bool error);
};

}  // namespace VornGames::Editor
