#pragma once
// The live components of one engine, listed by the types a find by type asks
// for, so that a per-frame find (the renderer's, the camera's, the settle
// check's) walks only the components of that type and not every component.
// A list is made on the first find of its type, from the engine's list of live
// components, and from then on kept as components are attached and forgotten;
// each keeps creation order. A type's list holds its derived types too.
//
// Which lists a component joins depends only on its dynamic type, so the
// dynamic_cast that decides it runs once per dynamic type and list, not per
// component or frame.

#include <cstddef>
#include <span>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Component;

class ComponentLists {
public:
    // True when a component is of the listed type (a dynamic_cast).
    using Test = bool (*)(const Component&);

    // The components of the type `key` stands for (one key per type, from
    // KeyOf), made from `live` on first use. Valid until the next change.
    const std::vector<Component*>& Of(const std::type_info& key, Test test, std::span<Component* const> live);
    template <class T>
    const std::vector<Component*>& Of(std::span<Component* const> live) {
        return Of(typeid(T), [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }, live);
    }

    // A component joined the engine's live list (at its end).
    void Add(Component& component);
    // These left it (destroyed or discarded).
    void Remove(const std::unordered_set<const Component*>& gone);
    void Clear();

private:
    struct List {
        const std::type_info* key;
        Test test;
        std::vector<Component*> members;  // creation order
    };
    // The lists a component of this dynamic type belongs to.
    const std::vector<std::size_t>& JoinsOf(const Component& component);

    std::vector<List> lists_;
    std::unordered_map<const std::type_info*, std::size_t> byKey_;
    std::unordered_map<const std::type_info*, std::vector<std::size_t>> joins_;
};

}  // namespace engine
