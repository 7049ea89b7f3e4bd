/*
 * Stores named floats and colours in two separate small lists, so one name can hold both a float
 * and a colour. Setting a name again overwrites its value in place, which keeps names unique
 * within a list. Lookups do not add entries.
 */
#include "engine/render/MaterialPropertyBlock.h"

#include <algorithm>

namespace engine {
namespace {

// Linear search by exact name, returning end() when absent. V is deduced as const or not, so one
// template serves both the setters and the getters.
template <class V>
auto FindIn(V& values, std::string_view name) {
    return std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.name == name; });
}

}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    if (auto it = FindIn(floats_, name); it != floats_.end()) it->value = value;
    else floats_.push_back({std::string(name), value});
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    auto it = FindIn(floats_, name);
    return it == floats_.end() ? 0.0f : it->value;
}

// Tells a stored 0 from a missing value, which GetFloat alone cannot.
bool MaterialPropertyBlock::HasFloat(std::string_view name) const { return FindIn(floats_, name) != floats_.end(); }

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
    if (auto it = FindIn(colors_, name); it != colors_.end()) it->value = value;
    else colors_.push_back({std::string(name), value});
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    auto it = FindIn(colors_, name);
    return it == colors_.end() ? Color::Clear() : it->value;
}

bool MaterialPropertyBlock::HasColor(std::string_view name) const { return FindIn(colors_, name) != colors_.end(); }

void MaterialPropertyBlock::Clear() {
    floats_.clear();
    colors_.clear();
}

}  // namespace engine
