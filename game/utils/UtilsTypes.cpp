/*
 * Binds component classes to plain text names in the registry it is given, and keeps no state of
 * its own. The names omit the namespaces.
 */
#include "game/utils/UtilsTypes.h"

#include "game/utils/DebugExamples.h"
#include "game/utils/ObjectPoolByName.h"
#include "game/utils/ObjectPoolByTemplate.h"
#include "game/utils/PoolObject.h"
#include "game/utils/ShapeShredder.h"
#include "game/utils/SpawnerExample.h"

namespace VornGames {

void RegisterUtilsTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<ObjectPoolByTemplate>("ObjectPoolByTemplate");
    types.RegisterComponent<DebugExamples>("DebugExamples");
    // Keyed and generic pools, and the spawner demo.
    types.RegisterComponent<SO::ObjectPoolByName>("ObjectPoolByName");
    // Templates pooled by SpawnerExample must carry this component, or making a copy throws.
    types.RegisterComponent<SO::ObjectPoolButBetter::PoolObject>("PoolObject");
    types.RegisterComponent<SO::ObjectPoolButBetter::SpawnerExample>("SpawnerExample");
    types.RegisterComponent<SO::ObjectPoolButBetter::ShapeShredder>("ShapeShredder");
}

}  // namespace VornGames
