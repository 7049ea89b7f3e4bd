#include "game/utils/UtilsTypes.h"

#include "game/utils/ObjectPoolByTemplate.h"

namespace VornGames {

void RegisterUtilsTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<ObjectPoolByTemplate>("ObjectPoolByTemplate");
}

}  // namespace VornGames
