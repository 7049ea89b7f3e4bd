/*
 * Keeps, for each type asked about, a list of the live components that pass its test, so a
 * repeated query needs no scan. Of builds a list on the first request, and Add and Remove keep the
 * existing lists current. Both use JoinsOf, which caches the indices of the matching lists.
 */
#include "engine/core/ComponentLists.h"

#include "engine/core/Component.h"

#include <algorithm>

namespace engine {

const std::vector<Component*>& ComponentLists::Of(const std::type_info& key, Test test,
                                                 std::span<Component* const> live) {
    if (auto it = byKey_.find(&key); it != byKey_.end()) return lists_[it->second].members;
    List list{&key, test, {}};
    for (Component* c : live)
        if (test(*c)) list.members.push_back(c);
    byKey_.emplace(&key, lists_.size());
    lists_.push_back(std::move(list));
    joins_.clear();  // every dynamic type is judged again against the new list when next seen
    return lists_.back().members;
}

const std::vector<std::size_t>& ComponentLists::JoinsOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    // The answer is shared by a whole dynamic type, so a test must depend on the type alone. If
    // the first and third of three lists accept it, the entry is {0, 2}.
    if (auto it = joins_.find(type); it != joins_.end()) return it->second;
    std::vector<std::size_t> joins;
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (lists_[i].test(component)) joins.push_back(i);
    return joins_.emplace(type, std::move(joins)).first->second;
}

void ComponentLists::Add(Component& component) {
    if (lists_.empty()) return;
    for (const std::size_t i : JoinsOf(component)) lists_[i].members.push_back(&component);
}

void ComponentLists::Remove(const std::unordered_set<const Component*>& gone) {
    if (lists_.empty() || gone.empty()) return;
    // Only the lists the leaving components are in need a pass.
    std::vector<bool> touched(lists_.size(), false);
    // JoinsOf reads the dynamic type through the pointer, so the leaving components must still be
    // alive here.
    for (const Component* c : gone)
        for (const std::size_t i : JoinsOf(*c)) touched[i] = true;
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (touched[i]) std::erase_if(lists_[i].members, [&gone](const Component* c) { return gone.count(c) > 0; });
}

void ComponentLists::Clear() {
    lists_.clear();
    byKey_.clear();
    joins_.clear();
}

}  // namespace engine
