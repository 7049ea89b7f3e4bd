#include "game/framework/FrameworkTypes.h"

namespace VornGames {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    (void)types;
}

}  // namespace VornGames
