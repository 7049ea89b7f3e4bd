/*
 * Holds layer names in a fixed array indexed by layer number and translates scene values into
 * those numbers. Load fills the array from JSON, and Read accepts a number directly or sends a
 * name through NameToLayer. A missing file leaves the table as it was.
 */
#include "engine/data/LayerTable.h"

#include "engine/core/FieldCodec.h"
#include "engine/data/JsonFile.h"
#include "engine/data/LoadMessage.h"

#include <algorithm>
#include <cctype>

namespace engine::data {

LayerTable::LayerTable() { names_[0] = "Default"; }

void LayerTable::Load(const std::filesystem::path& file, std::string_view display) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    const nlohmann::json doc = ReadJsonFile(file, display);
    const auto list = doc.is_object() ? doc.find("layers") : doc.end();
    if (list == doc.end() || !(list->is_object() || list->is_array()) || list->size() > kLayerCount)
        ThrowLoadError(display, {}, "layers", "expected {\"0\": \"Default\", ...} or a list of up to 32 layer names");
    std::array<std::string, kLayerCount> names;
    for (const auto& [key, name] : list->items()) {
        // items() of a list gives the index as its key too.
        int index = -1;
        // At most two digits reach stoi, so it cannot overflow. Keys such as "-1" or "abc" keep
        // index -1, and "32" parses but is refused below.
        if (key.size() <= 2 && !key.empty() && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) index = std::stoi(key);
        if (index < 0 || index >= kLayerCount) ThrowLoadError(display, {}, "layers", fmt::format("\"{}\" is not a layer number 0..31", key));
        if (!name.is_string()) ThrowLoadError(display, {}, fmt::format("layers.{}", key), "expected a layer name");
        names[static_cast<std::size_t>(index)] = name.get<std::string>();
    }
    // Replaced only after the whole list has passed, so an error keeps the old names.
    names_ = std::move(names);
}

std::optional<int> LayerTable::NameToLayer(std::string_view name) const {
    // Unlisted layers hold empty strings, so an empty name would otherwise match the first of
    // them.
    if (name.empty()) return std::nullopt;
    for (int i = 0; i < kLayerCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return std::nullopt;
}

int LayerTable::Read(const nlohmann::json& value) const {
    if (value.is_number_integer()) {
        // Compared at full width before narrowing to int; 4294967296 could otherwise turn into
        // layer 0.
        if (value.is_number_unsigned() ? value.get<unsigned long long>() >= kLayerCount
                                       : value.get<long long>() < 0 || value.get<long long>() >= kLayerCount)
            throw FieldError(fmt::format("layer {} is not in 0..31", value.dump()));
        return value.get<int>();
    }
    if (!value.is_string()) ThrowWrongType(value, "a layer name or a number 0..31");
    const std::string name = value.get<std::string>();
    if (auto layer = NameToLayer(name)) return *layer;
    throw FieldError(fmt::format("unknown layer \"{}\"", name));
}

}  // namespace engine::data
