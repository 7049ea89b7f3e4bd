/*
 * Turns a typed level name into one that can serve as a file name, and builds the paths of the
 * level and its solution from it. From trims and filters the text first and then tests the
 * finished name, so its later checks can count on plain ASCII. The two path functions add only
 * folder and ending, and rely on a name that From has accepted.
 */
#include "game/editor/LevelFileName.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace VornGames::Editor {
namespace {

bool Allowed(char c) {
    // std::isalnum is undefined for negative values, which a plain char can have. The limit of
    // 0x80 also keeps out letters that the current locale might add.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x80 && (std::isalnum(u) || c == '_' || c == '-');
}

// Names some systems keep for devices, whatever follows them.
bool Reserved(std::string name) {
    // Lower case first, so "CON" and "Con" match as well as "con".
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    constexpr std::array kDevices{"con", "prn", "aux", "nul", "com1", "com2", "com3", "com4", "lpt1", "lpt2", "lpt3"};
    return std::find(kDevices.begin(), kDevices.end(), name) != kDevices.end();
}

}  // namespace

// Spaces at the ends are dropped and those inside become '_', so "  My level " gives "My_level".
// `why` is written only when the name is refused.
std::optional<std::string> LevelFileName::From(std::string_view typed, std::string& why) {
    while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
    while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
    std::string name;
    for (char c : typed) {
        if (c == ' ') c = '_';
        if (!Allowed(c)) {
            why = "A level name has only letters, digits, '_' and '-'";
            return std::nullopt;
        }
        name += c;
    }
    // Also the result for a name made only of spaces, since trimming leaves nothing.
    if (name.empty()) {
        why = "Give the level a name";
        return std::nullopt;
    }
    // Each character is one byte by now, so size() counts letters: 40 pass and 41 do not.
    if (name.size() > kMaxLength) {
        why = "A level name has at most 40 letters";
        return std::nullopt;
    }
    if (name.front() == '-') {
        why = "A level name does not start with '-'";
        return std::nullopt;
    }
    if (Reserved(name)) {
        why = "That name is kept for a device; choose another";
        return std::nullopt;
    }
    return name;
}

std::filesystem::path LevelFileName::LevelFile(const std::filesystem::path& folder, const std::string& name) {
    return folder / (name + ".json");
}

std::filesystem::path LevelFileName::SolutionFile(const std::filesystem::path& folder, const std::string& name) {
    return folder / (name + ".solution.json");
}

}  // namespace VornGames::Editor
