#include "game/ui/GameUiTypes.h"

namespace VornGames {

void RegisterGameUiTypes(engine::TypeRegistry& types) {
    (void)types;
}

}  // namespace VornGames
