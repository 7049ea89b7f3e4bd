#pragma once
// Sharing a level as one file, and taking one in. EXPORT writes the level and
// its solution together; an import checks a file before anything is kept:
// at most 1 MiB and 2000 objects, JSON of a level, made only of the component
// types and templates the game's own levels and the editor's tray use (so a
// level from anyone can never reach the save system or the demos' files),
// a plain level name, and a clean check. A refused file changes nothing and
// says why in one line.

#include "engine/input/TouchTimeline.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace VornGames::Editor {

struct ImportResult {
    bool imported = false;
    bool proven = false;
    std::string name;  // the saved level's name
    std::string line;  // what happened, in one line
};

class LevelImport {
public:
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;
    static constexpr int kMaxObjects = 2000;
    static constexpr const char* kFormat = "brimful-level";

    // The text of the one shared file: {"format": ..., "level": {...}, "solution": {...}}.
    [[nodiscard]] static std::string ExportText(const nlohmann::json& level, const engine::TouchTimeline* solution);
    // Writes it to <folder>/<name>.brimful.json; the file written, or empty on failure.
    [[nodiscard]] static std::filesystem::path Export(const std::filesystem::path& folder, const std::string& name,
                                                      const nlohmann::json& level, const engine::TouchTimeline* solution);

    // Checks `file` (a shared file, or a plain level file) and adds it to `levelsFolder`.
    [[nodiscard]] static ImportResult Import(const std::filesystem::path& assets, const std::filesystem::path& levelsFolder,
                                             const std::filesystem::path& file);

    // The first component type or template of `level` the game's levels do not use, or "".
    [[nodiscard]] static std::string UnknownPart(const std::filesystem::path& assets, const nlohmann::json& level);
    [[nodiscard]] static int CountObjects(const nlohmann::json& level);
};

}  // namespace VornGames::Editor
