/*
 * Ties each class to the string that data files use for it, as an asset or as a component.
 * Changing a string here would leave files that still use the old one without their type.
 */
#include "game/save/SaveTypes.h"

#include "game/save/LevelIncreaser.h"
#include "game/save/LevelProgression.h"
#include "game/save/LevelTextViewer.h"
#include "game/save/Resource.h"

namespace VornGames::SaveSystem {

void RegisterSaveTypes(engine::TypeRegistry& types) {
    types.RegisterAsset<Resource>("Resource");
    types.RegisterAsset<LevelProgression>("LevelProgression");
    types.RegisterComponent<LevelTextViewer>("LevelTextViewer");
    types.RegisterComponent<LevelIncreaser>("LevelIncreaser");
}

}  // namespace VornGames::SaveSystem
