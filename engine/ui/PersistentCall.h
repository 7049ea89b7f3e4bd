#pragma once
// A click action set in a scene: a method, by its registered name, of a
// component on the target object. Scenes write it as
// {"target": "Popup/Setter", "method": "SetPlayerNickname"}.
// The method is checked when the file's references are resolved: a name no
// component of the target declares (with TypeBuilder::Action) fails the load.

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <string>

namespace engine {

struct PersistentCall {
    Handle<GameObject> target;
    std::string method;

    static void Reflect(TypeBuilder<PersistentCall>& t) {
        t.Field("target", &PersistentCall::target).Field("method", &PersistentCall::method);
    }
};

// The fields as any plain struct, plus the action check once the target is known.
template <>
struct FieldCodec<PersistentCall> {
    static constexpr bool kHasReferences = true;
    static void Read(const nlohmann::json& j, PersistentCall& v, LoadContext& ctx);
    static void Remap(PersistentCall& v, const RemapTable& t) { FieldCodec<Handle<GameObject>>::Remap(v.target, t); }
};

// Throws FieldError when no component of `object` has the click action `method`,
// naming the actions it has and the nearest one.
void CheckClickAction(const GameObject& object, std::string_view method);

}  // namespace engine
