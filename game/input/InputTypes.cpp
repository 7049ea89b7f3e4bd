#include "game/input/InputTypes.h"

#include "game/input/InputManager.h"
#include "game/input/JoystickMovement.h"
#include "game/input/PlayerMovementHoldExample.h"
#include "game/input/PlayerMovementJoystickExample.h"
#include "game/input/PlayerMovementSwipeExample.h"

namespace VornGames {

void RegisterInputTypes(engine::TypeRegistry& types) {
    // Gestures, the joystick and their movement examples.
    types.RegisterComponent<InputSystem::InputManager>("InputManager");
    types.RegisterComponent<InputSystem::JoystickMovement>("JoystickMovement");
    types.RegisterComponent<PlayerMovementHoldExample>("PlayerMovementHoldExample");
    types.RegisterComponent<PlayerMovementJoystickExample>("PlayerMovementJoystickExample");
    types.RegisterComponent<PlayerMovementSwipeExample>("PlayerMovementSwipeExample");
}

}  // namespace VornGames
