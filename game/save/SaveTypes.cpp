#include "game/save/SaveTypes.h"

#include "game/save/LevelProgression.h"
#include "game/save/Resource.h"

namespace VornGames::SaveSystem {

void RegisterSaveTypes(engine::TypeRegistry& types) {
    types.RegisterAsset<Resource>("Resource");
    types.RegisterAsset<LevelProgression>("LevelProgression");
}

}  // namespace VornGames::SaveSystem
