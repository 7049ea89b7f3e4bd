#pragma once
// One pool to fill at start-up, set in the level editor.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"

namespace VornGames {

struct StartupPool {
    int size = 0;                                      // copies to make
    engine::Handle<engine::GameObject> templateObject; // the object copied; read from the key "template"

    static void Reflect(engine::TypeBuilder<StartupPool>& t) {
        t.Field("size", &StartupPool::size).Field("template", &StartupPool::templateObject);
    }
};

}  // namespace VornGames
