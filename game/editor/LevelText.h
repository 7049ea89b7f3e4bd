#pragma once
// A level as the text of its file, in the shape the shipped levels have: one
// object a line, a line for each child of an object with children, keys in
// the order a person reads them (name, template, layer, ..., then the rest).

#include <nlohmann/json.hpp>

#include <string>

namespace VornGames::Editor {

class LevelText {
public:
    [[nodiscard]] static std::string Write(const nlohmann::json& scene);
    // One value on one line, keys in reading order: {"name": "Cup", "position": [1, 2]}.
    [[nodiscard]] static std::string Line(const nlohmann::json& value);
};

}  // namespace VornGames::Editor
