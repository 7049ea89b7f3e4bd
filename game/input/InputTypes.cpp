#include "game/input/InputTypes.h"

namespace VornGames {

void RegisterInputTypes(engine::TypeRegistry& types) {
    (void)types;
}

}  // namespace VornGames
