#pragma once
// Reading one JSON data file.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>

namespace engine::data {

// Parses `path`. A missing file throws MissingFileError, bad syntax a LoadError;
// both are one line starting with `display` (the path as the author knows it).
[[nodiscard]] nlohmann::json ReadJsonFile(const std::filesystem::path& path, std::string_view display);

}  // namespace engine::data
