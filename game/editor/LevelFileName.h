#pragma once
// A level's name as the player types it, made into the name of its files in
// the data folder's levels/ folder. Only letters, digits, '_' and '-' pass
// (a space becomes '_'), at most 40 of them, never a leading '-': so the name
// is a plain file name that cannot leave the folder, hide itself, or pass for
// a command-line option. Anything else is refused with the reason.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace VornGames::Editor {

class LevelFileName {
public:
    static constexpr std::size_t kMaxLength = 40;

    // The safe name, or nothing with `why` set to a line for the player.
    [[nodiscard]] static std::optional<std::string> From(std::string_view typed, std::string& why);

    // <folder>/<name>.json and <folder>/<name>.solution.json, for a name From accepted.
    [[nodiscard]] static std::filesystem::path LevelFile(const std::filesystem::path& folder, const std::string& name);
    [[nodiscard]] static std::filesystem::path SolutionFile(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace VornGames::Editor
