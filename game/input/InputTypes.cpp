/*
 * Ties each component class to the string that stands for it in the registry. Renaming a class
 * here is harmless, but changing a string breaks data that still uses the old one.
 */
#include "game/input/InputTypes.h"

#include "game/input/BoltHandler.h"
#include "game/input/HandFollower.h"
#include "game/input/InputReader.h"
#include "game/input/Line.h"
#include "game/input/LineManager.h"
#include "game/input/TutorialManager.h"

namespace VornGames {

void RegisterInputTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<Line>("Line");
    types.RegisterComponent<InputReader>("InputReader");
    types.RegisterComponent<LineManager>("LineManager");
    types.RegisterComponent<BoltHandler>("BoltHandler");
    types.RegisterComponent<TutorialManager>("TutorialManager");
    types.RegisterComponent<HandFollower>("HandFollower");
}

}  // namespace VornGames
