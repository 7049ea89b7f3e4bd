#include "engine/ui/UiActions.h"

#include "engine/core/GameObject.h"

namespace engine {

bool UiActions::Invoke(GameObject& object, std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return false;
    // Copied: a handler may add components (and so change the list) while it runs.
    std::vector<Component*> components;
    for (const auto& c : object.Components()) components.push_back(c.get());
    for (Component* c : components) {
        if (c->IsDestroyPending()) continue;
        for (const auto& call : it->second)
            if (call(*c)) return true;
    }
    return false;
}

}  // namespace engine
