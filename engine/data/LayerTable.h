#pragma once
// The project's 32 layer names, read from assets/layers.json:
//   {"layers": {"0": "Default", "8": "Draggable", ...}, ...}   (or a list, index = number)
// Unlisted layers have no name; the file's other keys (collisions) are not read here.
// Without the file only "Default" (0) has a name.

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::data {

class LayerTable {
public:
    static constexpr int kLayerCount = 32;

    LayerTable();
    // Reads `file` when it exists; a bad file throws LoadError naming `display`.
    void Load(const std::filesystem::path& file, std::string_view display);

    [[nodiscard]] std::optional<int> NameToLayer(std::string_view name) const;
    [[nodiscard]] const std::string& LayerName(int layer) const { return names_.at(static_cast<std::size_t>(layer)); }
    // A scene value: a layer name or a number 0..31; anything else throws FieldError.
    [[nodiscard]] int Read(const nlohmann::json& value) const;

private:
    std::array<std::string, kLayerCount> names_;
};

}  // namespace engine::data
