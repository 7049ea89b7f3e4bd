#include "game/ui/GameUiTypes.h"

#include "game/ui/RankCalculator.h"
#include "game/ui/UINextLevelButtonController.h"
#include "game/ui/UIRestartButtonController.h"

namespace VornGames {

void RegisterGameUiTypes(engine::TypeRegistry& types) {
    // Level-end buttons, star animations and the rank.
    types.RegisterComponent<UIRestartButtonController>("UIRestartButtonController");
    types.RegisterComponent<UINextLevelButtonController>("UINextLevelButtonController");
    types.RegisterComponent<RankCalculator>("RankCalculator");
}

}  // namespace VornGames
