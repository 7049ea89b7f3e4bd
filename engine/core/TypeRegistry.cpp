/*
 * Holds the registered component and data-asset types and answers lookups by name, and for
 * components also by C++ type. The vectors own the entries and keep registration order, while the
 * maps only point into them. A lookup that finds nothing returns null, and the message builders
 * then supply the error text with a suggested name.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Log.h"

namespace engine {

// The first registration of a name wins; a repeat is logged and dropped.
void TypeRegistry::Add(ComponentType type) {
    if (byName_.count(type.name)) {
        log::Errorf("Component type \"{}\" is registered twice", type.name);
        return;
    }
    // Each entry has its own heap allocation, so the pointers in the maps stay valid when the
    // vector grows. The name is read from the stored entry because `type` has been moved from.
    components_.push_back(std::make_unique<ComponentType>(std::move(type)));
    const ComponentType* t = components_.back().get();
    byName_[t->name] = t;
    byType_[t->type] = t;
}

void TypeRegistry::AddAsset(AssetType type) {
    if (assetsByName_.count(type.name)) {
        log::Errorf("Data asset type \"{}\" is registered twice", type.name);
        return;
    }
    assets_.push_back(std::make_unique<AssetType>(std::move(type)));
    assetsByName_[assets_.back()->name] = assets_.back().get();
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* TypeRegistry::FindComponent(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) const {
    auto it = assetsByName_.find(std::string(name));
    return it == assetsByName_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::ComponentNames() const {
    std::vector<std::string> names;
    for (const auto& c : components_) names.push_back(c->name);
    return names;
}

std::string TypeRegistry::UnknownComponentMessage(std::string_view name) const {
    std::vector<std::string_view> names;
    // These views borrow the registry's own strings, which outlive the call.
    for (const auto& c : components_) names.push_back(c->name);
    return fmt::format("unknown component type \"{}\"{}", name, DidYouMean(name, names));
}

std::string TypeRegistry::UnknownAssetMessage(std::string_view name) const {
    std::vector<std::string_view> names;
    for (const auto& a : assets_) names.push_back(a->name);
    return fmt::format("unknown data asset type \"{}\"{}", name, DidYouMean(name, names));
}

}  // namespace engine
