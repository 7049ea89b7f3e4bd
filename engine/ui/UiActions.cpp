/*
 * Finds an action by name among the components of one object and runs it on the component that was
 * found.
 */
#include "engine/ui/UiActions.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <typeindex>

namespace engine {

const ActionInfo* UiActions::Find(const GameObject& object, std::string_view name, Component** owner) const {
    for (const auto& c : object.Components()) {
        // A component about to be destroyed is passed over, so a later one with the same action
        // can answer.
        if (c->IsDestroyPending()) continue;
        const ComponentType* type = types_->FindComponent(std::type_index(typeid(*c)));
        if (!type) continue;
        if (const ActionInfo* action = type->FindAction(name)) {
            if (owner) *owner = c.get();
            return action;
        }
    }
    return nullptr;
}

bool UiActions::Invoke(GameObject& object, std::string_view name) const {
    Component* owner = nullptr;
    const ActionInfo* action = Find(object, name, &owner);
    if (!action) return false;
    // Find sets owner whenever it returns an action, so owner is not null here.
    owner->GetEngine().GuardHook(*owner, action->name.c_str(), [&] { action->call(*owner); });
    return true;
}

}  // namespace engine
