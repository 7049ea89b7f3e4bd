#pragma once
// Registers the components only the demo scenes place (gestures and the joystick
// with their movement examples, the stroke tools, the event and save listeners,
// the spawner) with the engine's type registry. No level names them.

#include "engine/core/TypeRegistry.h"

namespace VornGames {

void RegisterDemoTypes(engine::TypeRegistry& types);

}  // namespace VornGames
