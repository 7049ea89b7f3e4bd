/*
 * Binds the type name "Resource" in asset files to the Resource class.
 */
#include "game/save/SaveTypes.h"

#include "game/save/Resource.h"

namespace VornGames::SaveSystem {

void RegisterSaveTypes(engine::TypeRegistry& types) {
    types.RegisterAsset<Resource>("Resource");
}

}  // namespace VornGames::SaveSystem
