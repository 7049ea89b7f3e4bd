#pragma once
// A click action set in a scene: a method, by its registered name, of a
// component on the target object. Scenes write it as
// {"target": "Popup/Setter", "method": "SetPlayerNickname"}.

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

}  // namespace engine
