#include "game/input/InputTypes.h"

#include "game/input/Line.h"

namespace VornGames {

void RegisterInputTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<Line>("Line");
}

}  // namespace VornGames
