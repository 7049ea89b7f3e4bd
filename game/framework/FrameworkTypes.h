#pragma once
// Registers the game-flow components (scene flow, level end, SDK hooks, canvas wiring, event assets) with the engine's type registry, so scene,
// template and data-asset files can name them.

#include "engine/core/TypeRegistry.h"

namespace VornGames {

void RegisterFrameworkTypes(engine::TypeRegistry& types);

}  // namespace VornGames
