#include "game/gameplay/GameplayTypes.h"

namespace VornGames {

void RegisterGameplayTypes(engine::TypeRegistry& types) {
    (void)types;
}

}  // namespace VornGames
