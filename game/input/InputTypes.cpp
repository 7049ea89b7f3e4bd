/*
 * Pairs each component class of the drawing and input code with a text name in the type registry.
 * The function keeps no state of its own: it makes one call per class on the registry it is given,
 * and the template argument is what ties a name to a C++ type. It has to run before anything looks
 * these names up.
 */
#include "game/input/InputTypes.h"

#include "game/input/BoltHandler.h"
#include "game/input/HandFollower.h"
#include "game/input/InputReader.h"
#include "game/input/Line.h"
#include "game/input/LineManager.h"
#include "game/input/DrawManager.h"
#include "game/input/InputManager.h"
#include "game/input/JoystickMovement.h"
#include "game/input/PlayerMovementHoldExample.h"
#include "game/input/PlayerMovementJoystickExample.h"
#include "game/input/MeshDrawer.h"
#include "game/input/PlayerMovementSwipeExample.h"
#include "game/input/TutorialManager.h"
#include "game/input/Scribble.h"
#include "game/input/ScribbleOnHandLifted.h"

namespace VornGames {

void RegisterInputTypes(engine::TypeRegistry& types) {
    // The string is what data files refer to, so a renamed C++ class should keep its old string or
    // files that use it stop matching.
    types.RegisterComponent<Line>("Line");
    types.RegisterComponent<InputReader>("InputReader");
    types.RegisterComponent<LineManager>("LineManager");
    types.RegisterComponent<BoltHandler>("BoltHandler");
    types.RegisterComponent<TutorialManager>("TutorialManager");
    types.RegisterComponent<HandFollower>("HandFollower");
    // Gestures, the joystick and their movement examples.
    types.RegisterComponent<InputSystem::InputManager>("InputManager");
    // The name leaves out the InputSystem qualifier, so moving the class to another namespace does
    // not change what a file has to say.
    types.RegisterComponent<InputSystem::JoystickMovement>("JoystickMovement");
    types.RegisterComponent<PlayerMovementHoldExample>("PlayerMovementHoldExample");
    types.RegisterComponent<PlayerMovementJoystickExample>("PlayerMovementJoystickExample");
    types.RegisterComponent<PlayerMovementSwipeExample>("PlayerMovementSwipeExample");
    // Free-hand stroke tools.
    types.RegisterComponent<Managers::DrawManager>("DrawManager");
    types.RegisterComponent<MeshDrawer>("MeshDrawer");
    types.RegisterComponent<Scribble>("Scribble");
    types.RegisterComponent<ScribbleOnHandLifted>("ScribbleOnHandLifted");
}

}  // namespace VornGames
