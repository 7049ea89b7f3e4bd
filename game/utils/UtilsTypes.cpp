/*
 * Adds the three pool components to the given registry, each under its own name.
 */
#include "game/utils/UtilsTypes.h"

#include "game/utils/ObjectPoolByName.h"
#include "game/utils/ObjectPoolByTemplate.h"
#include "game/utils/PoolObject.h"

namespace VornGames {

void RegisterUtilsTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<ObjectPoolByTemplate>("ObjectPoolByTemplate");
    // Keyed and generic pools.
    types.RegisterComponent<SO::ObjectPoolByName>("ObjectPoolByName");
    // Reflects no fields, so a copy has no way back until its first pull.
    types.RegisterComponent<SO::ObjectPoolButBetter::PoolObject>("PoolObject");
}

}  // namespace VornGames
