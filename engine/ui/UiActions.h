#pragma once
// The methods a scene may name as click actions. Each component type declares
// its actions in its Reflect, beside its fields:
//
//   static void Reflect(engine::TypeBuilder<GravityChanger>& t) {
//       t.Action("ChangeGravity", &GravityChanger::ChangeGravity);
//   }
//
// A call finds the first component on its target object whose type has an
// action of that name.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <string_view>

namespace engine {

class UiActions {
public:
    explicit UiActions(const TypeRegistry& types) : types_(&types) {}

    // The action `name` of the first component of `object` that has it, or null.
    [[nodiscard]] const ActionInfo* Find(const GameObject& object, std::string_view name, Component** owner) const;
    // Runs `name` on the first component of `object` that has it, through the hook guard
    // (one that throws is logged: "Restart of Restarter on Canvas/Retry: ..."); false when none has.
    bool Invoke(GameObject& object, std::string_view name) const;

private:
    const TypeRegistry* types_;
};

}  // namespace engine
