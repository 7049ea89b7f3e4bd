/*
 * Turns layer names into indices and bit masks, and records which pairs of layers collide. Parse
 * starts from a default table, replaces its names, works out the raycast mask again and then
 * clears the ignored pairs. Names must be read before pairs, because the pairs are written by
 * name. Collisions are held as one mask per layer, and SetCollide keeps the two halves of a pair
 * equal.
 */
#include "engine/core/LayerTable.h"

#include "engine/core/FieldCodec.h"
#include "engine/core/FieldError.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>

namespace engine {

namespace {

bool InRange(int layer) { return layer >= 0 && layer < LayerTable::kCount; }

// A layer number as a key of the "layers" object ("8"), or -1.
int ParseIndex(std::string_view key) {
    int index = -1;
    const char* end = key.data() + key.size();
    auto [at, error] = std::from_chars(key.data(), end, index);
    // The whole key must be digits that fit: "8x" stops early, "" gives an error and "003" is too
    // long.
    if (error != std::errc{} || at != end || key.size() > 2) return -1;
    return InRange(index) ? index : -1;
}

// The loader's one-line shape: `assets/layers.json: field "layers.3": what`.
[[noreturn]] void Fail(std::string_view file, std::string_view field, std::string_view what) {
    throw LoadError(fmt::format("{}: field \"{}\": {}", file, field, what));
}

}  // namespace

LayerTable::LayerTable() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    collide_.fill(kAllLayers);
    NameDefaultRaycastMask();
}

// Without a layer of that name MaskOf gives 0, so every layer stays selected. With the built-in
// names bit 2 is cleared, giving 0xFFFFFFFB.
void LayerTable::NameDefaultRaycastMask() { defaultRaycastMask_ = kAllLayers & ~MaskOf("Ignore Raycast"); }

LayerTable LayerTable::Parse(const nlohmann::json& doc, std::string_view file) {
    const auto list = doc.is_object() ? doc.find("layers") : doc.end();
    // The end test comes first, since the later tests dereference the iterator.
    if (list == doc.end() || !(list->is_object() || list->is_array()) || list->size() > kCount)
        Fail(file, "layers", "expected {\"0\": \"Default\", ...} or a list of up to 32 layer names");
    LayerTable table;
    // Built-in names do not carry over: a file that lists only "8" leaves layer 0 unnamed. The
    // collision masks keep their default, every pair colliding.
    table.names_ = {};
    table.ReadNames(*list, file);
    table.NameDefaultRaycastMask();
    if (const auto pairs = doc.find("ignoredCollisions"); pairs != doc.end()) table.ReadIgnoredCollisions(*pairs, file);
    return table;
}

void LayerTable::ReadNames(const nlohmann::json& list, std::string_view file) {
    // items() of a list gives the index as its key too.
    for (const auto& item : list.items()) {
        const std::string& key = item.key();
        const int index = ParseIndex(key);
        if (index < 0) Fail(file, "layers", fmt::format("\"{}\" is not a layer number 0..31", key));
        const std::string field = fmt::format("layers.{}", key);
        if (!item.value().is_string() || item.value().get<std::string>().empty()) Fail(file, field, "expected a layer name");
        const std::string name = item.value().get<std::string>();
        // Checked before the name is stored, or each name would be found as its own duplicate.
        if (NameToLayer(name) >= 0) Fail(file, field, fmt::format("the name \"{}\" is used twice", name));
        names_[static_cast<std::size_t>(index)] = name;
    }
}

void LayerTable::ReadIgnoredCollisions(const nlohmann::json& pairs, std::string_view file) {
    if (!pairs.is_array()) Fail(file, "ignoredCollisions", "expected a list of [layer, layer] pairs");
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const nlohmann::json& pair = pairs[i];
        const std::string field = fmt::format("ignoredCollisions[{}]", i);
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            Fail(file, field, fmt::format("{} is not a [layer, layer] pair", pair.dump()));
        LayerMask masks[2] = {};
        for (int side = 0; side < 2; ++side) {
            const std::string name = pair[side].get<std::string>();
            // "*" is handled before the lookup, so a zero mask can only mean an unknown name.
            masks[side] = name == "*" ? kAllLayers : MaskOf(name);
            if (masks[side] == 0) Fail(file, field, fmt::format("no layer is named \"{}\"", name));
        }
        // Clears every pair with one layer from each mask. If "Draw Layer" is 8, ["Draw Layer",
        // "*"] gives masks 0x100 and 0xFFFFFFFF, so a is 8 while b runs over 0..31, and layer 8
        // also stops colliding with itself.
        for (int a = 0; a < kCount; ++a)
            for (int b = 0; b < kCount; ++b)
                if ((masks[0] >> a & 1u) && (masks[1] >> b & 1u)) SetCollide(a, b, false);
    }
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string_view LayerTable::LayerToName(int layer) const {
    // The view points into the table's own string, so it must not outlive the table or a change of
    // that name.
    return InRange(layer) ? std::string_view(names_[static_cast<std::size_t>(layer)]) : std::string_view{};
}

int LayerTable::Read(const nlohmann::json& value) const {
    // The range is tested in the number's own width and sign before narrowing to int; 4294967296
    // could otherwise wrap to 0 and pass as a valid layer.
    if (value.is_number_integer()) {
        if (value.is_number_unsigned() ? value.get<unsigned long long>() >= kCount
                                       : value.get<long long>() < 0 || value.get<long long>() >= kCount)
            throw FieldError(fmt::format("layer {} is not in 0..31", value.dump()));
        return value.get<int>();
    }
    if (!value.is_string()) ThrowWrongType(value, "a layer name or a number 0..31");
    const std::string name = value.get<std::string>();
    if (const int layer = NameToLayer(name); layer >= 0) return layer;
    throw FieldError(fmt::format("unknown layer \"{}\"", name));
}

LayerMask LayerTable::MaskOf(std::string_view name) const {
    const int layer = NameToLayer(name);
    // The unsigned 1u lets layer 31 give 0x80000000 without shifting into a sign bit.
    return layer < 0 ? 0u : 1u << layer;
}



bool LayerTable::Collide(int a, int b) const {
    if (!InRange(a) || !InRange(b)) return false;
    return (collide_[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

void LayerTable::SetCollide(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b)) return;
    // Both rows are written so that Collide(a, b) equals Collide(b, a). When a equals b, both
    // references name the same mask.
    auto& ma = collide_[static_cast<std::size_t>(a)];
    auto& mb = collide_[static_cast<std::size_t>(b)];
    if (collide) {
        ma |= 1u << b;
        mb |= 1u << a;
    } else {
        ma &= ~(1u << b);
        mb &= ~(1u << a);
    }
}

LayerMask LayerTable::CollisionMask(int layer) const {
    return InRange(layer) ? collide_[static_cast<std::size_t>(layer)] : 0u;
}

}  // namespace engine
