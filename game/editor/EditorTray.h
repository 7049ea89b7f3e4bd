#pragma once
// The tray's buttons, read from assets/editor/tray.json, so a new kind of
// element that is one scene object is one more entry there and no code.

#include "game/editor/TrayEntry.h"

#include <filesystem>
#include <vector>

namespace VornGames::Editor {

class EditorTray {
public:
    // Reads `file`; a bad file throws engine::LoadError naming the entry.
    [[nodiscard]] static EditorTray Load(const std::filesystem::path& file);
    [[nodiscard]] static EditorTray Parse(const nlohmann::json& doc, const std::string& display);

    [[nodiscard]] const std::vector<TrayEntry>& Entries() const { return entries_; }
    // The first entry of `kind`, or null.
    [[nodiscard]] const TrayEntry* Find(std::string_view kind) const;

private:
    std::vector<TrayEntry> entries_;
};

}  // namespace VornGames::Editor
