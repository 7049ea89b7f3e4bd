/*
 * Loads a click action and checks its method name against the target's components, so a wrong name
 * stops the load with a helpful message. Read fills the fields first, because the check runs later
 * and reads the method from them.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiActions.h"

#include <typeindex>

namespace engine {

// The deferred check holds a reference to v, so v must stay at the same address until the
// references are resolved. Without a "target" key nothing is checked.
void FieldCodec<PersistentCall>::Read(const nlohmann::json& j, PersistentCall& v, LoadContext& ctx) {
    ReadStruct(j, v, ctx);
    const auto target = j.find("target");
    if (target == j.end()) return;
    // Resolved after the target's own reference, when the whole file is built.
    ReadObjectReference(*target, ctx, [&v](GameObject& object) { CheckClickAction(object, v.method); });
}

void CheckClickAction(const GameObject& object, std::string_view method) {
    const TypeRegistry& types = object.GetScene().GetEngine().GetTypes();
    if (UiActions(types).Find(object, method, nullptr)) return;
    // Gathered only after the lookup has failed, to list the choices and suggest the nearest name.
    std::vector<std::string_view> names;
    for (const auto& c : object.Components()) {
        const Component& each = *c;  // typeid of a named reference: clang warns on typeid(*c)
        if (const ComponentType* type = types.FindComponent(std::type_index(typeid(each))))
            for (const ActionInfo& action : type->actions) names.push_back(action.name);
    }
    if (names.empty())
        throw FieldError(fmt::format("no component of \"{}\" has a click action (\"{}\" was asked for)", object.GetPath(), method));
    throw FieldError(fmt::format("no component of \"{}\" has the click action \"{}\"{} (actions: {})", object.GetPath(), method,
                                 DidYouMean(method, names), fmt::join(names, ", ")));
}

}  // namespace engine
