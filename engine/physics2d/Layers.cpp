/*
 * Keeps the layer names and a symmetric table of which layers collide, one bit mask per layer,
 * with every pair colliding at first. Load reads a JSON file and passes it to Parse, which fills
 * in the names before the ignored pairs, since those are looked up by name. Bad input throws a
 * LoadError naming the source, and the partly filled table is dropped. The lookups report an
 * unknown name or an index out of range through their return value instead.
 */
#include "engine/physics2d/Layers.h"

#include "engine/core/FieldError.h"
#include "engine/physics2d/Physics2D.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>

namespace engine {

namespace {

bool InRange(int layer) { return layer >= 0 && layer < Layers::kCount; }

// Parsing stops at the first character that is not part of the number, so the end check refuses
// "3x". An empty key, "+3" and "32" give -1 as well.
int ParseIndex(const std::string& key) {
    int index = -1;
    const char* end = key.data() + key.size();
    auto [at, error] = std::from_chars(key.data(), end, index);
    if (error != std::errc{} || at != end) return -1;
    return InRange(index) ? index : -1;
}

}  // namespace

Layers::Layers() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
    collide_.fill(kAllLayers);
}

Layers Layers::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw LoadError(fmt::format("{}: cannot be read", file.string()));
    // With exceptions turned off, a syntax error yields a discarded value, which is turned into a
    // LoadError below.
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) throw LoadError(fmt::format("{}: not valid JSON", file.string()));
    return Parse(json, file.string());
}

Layers Layers::Parse(const nlohmann::json& json, std::string_view source) {
    // {"layers": {"0": "Default", ...}, "ignoredCollisions": [["Draw Layer", "*"], ...]}
    auto fail = [&](const std::string& what) { return LoadError(fmt::format("{}: {}", source, what)); };
    if (!json.is_object() || !json.contains("layers") || !json["layers"].is_object())
        throw fail("\"layers\" must be an object of index to name");
    Layers out;
    // Drops the constructor's names, so a layer the file leaves out has no name. The collision
    // masks stay full.
    out.names_ = {};
    for (const auto& [key, value] : json["layers"].items()) {
        const int index = ParseIndex(key);
        if (index < 0) throw fail(fmt::format("layer \"{}\": the index must be a whole number from 0 to 31", key));
        if (!value.is_string() || value.get<std::string>().empty())
            throw fail(fmt::format("layer {}: the name must be a non-empty string", key));
        const std::string name = value.get<std::string>();
        if (out.NameToLayer(name) >= 0) throw fail(fmt::format("layer {}: the name \"{}\" is used twice", key, name));
        out.names_[static_cast<std::size_t>(index)] = name;
    }
    if (!json.contains("ignoredCollisions")) return out;
    const auto& ignored = json["ignoredCollisions"];
    if (!ignored.is_array()) throw fail("\"ignoredCollisions\" must be a list of [layer, layer] pairs");
    for (const auto& pair : ignored) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string())
            throw fail(fmt::format("ignoredCollisions: {} is not a [layer, layer] pair", pair.dump()));
        const std::string a = pair[0].get<std::string>();
        const std::string b = pair[1].get<std::string>();
        // "*" stands for every layer.
        const LayerMask maskA = a == "*" ? kAllLayers : out.MaskOf(a);
        const LayerMask maskB = b == "*" ? kAllLayers : out.MaskOf(b);
        // A named layer has exactly one bit set, so a zero mask can only mean an unknown name.
        if (maskA == 0) throw fail(fmt::format("ignoredCollisions: no layer is named \"{}\"", a));
        if (maskB == 0) throw fail(fmt::format("ignoredCollisions: no layer is named \"{}\"", b));
        // For ["Water", "*"] with Water at index 4, maskA is 16, so only i = 4 passes while j runs
        // over every layer; Water then collides with nothing, itself included.
        for (int i = 0; i < kCount; ++i)
            for (int j = 0; j < kCount; ++j)
                if ((maskA >> i & 1u) && (maskB >> j & 1u)) out.SetCollide(i, j, false);
    }
    return out;
}

const Layers& Layers::Of(Engine& engine) { return Physics2D::Of(engine).GetLayers(); }

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

// The view points into this object's own names, so it must not outlive them.
std::string_view Layers::LayerToName(int layer) const {
    return InRange(layer) ? std::string_view(names_[static_cast<std::size_t>(layer)]) : std::string_view{};
}

LayerMask Layers::MaskOf(std::string_view name) const {
    const int layer = NameToLayer(name);
    return layer < 0 ? 0u : 1u << layer;
}

// If no layer has this name, MaskOf gives 0 and the mask keeps every layer.
LayerMask Layers::DefaultRaycastMask() const { return kAllLayers & ~MaskOf("Ignore Raycast"); }

bool Layers::Collide(int a, int b) const {
    if (!InRange(a) || !InRange(b)) return false;
    return (collide_[static_cast<std::size_t>(a)] >> b & 1u) != 0;
}

void Layers::SetCollide(int a, int b, bool collide) {
    if (!InRange(a) || !InRange(b)) return;
    // Both rows are written so that Collide(a, b) and Collide(b, a) agree. For a == b the two
    // references are the same row, and the second write changes nothing.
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

LayerMask Layers::CollisionMask(int layer) const {
    return InRange(layer) ? collide_[static_cast<std::size_t>(layer)] : 0u;
}

}  // namespace engine
