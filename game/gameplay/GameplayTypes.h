#pragma once
// Registers the ball, cup, star and level-element components with the engine's type registry, so scene,
// template and data-asset files can name them.

#include "engine/core/TypeRegistry.h"

namespace VornGames {

void RegisterGameplayTypes(engine::TypeRegistry& types);

}  // namespace VornGames
