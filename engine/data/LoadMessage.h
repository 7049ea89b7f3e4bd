#pragma once
// The one-line shape of every data error:
//   assets/scenes/level_004.json: "Cup/CountDisplay" field "BallCollector.target": no object at path "Cup/Count"
// Parts that do not apply (no object, no field) are left out.

#include <string>
#include <string_view>

namespace engine::data {

[[nodiscard]] std::string LoadMessage(std::string_view file, std::string_view objectPath, std::string_view field,
                                      std::string_view what);
[[noreturn]] void ThrowLoadError(std::string_view file, std::string_view objectPath, std::string_view field,
                                 std::string_view what);

// A FieldError from a nested value reads ".thresholds: [1]: .count: expected a number";
// this splits it into the field path "thresholds[1].count" and the rest.
struct FieldErrorParts {
    std::string path;
    std::string what;
};
[[nodiscard]] FieldErrorParts SplitFieldError(std::string_view message);

}  // namespace engine::data
