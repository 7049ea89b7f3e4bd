#pragma once
// Registers the level-end screen, leaderboard and HUD components with the engine's type registry, so scene,
// template and data-asset files can name them.

#include "engine/core/TypeRegistry.h"

namespace VornGames {

void RegisterGameUiTypes(engine::TypeRegistry& types);

}  // namespace VornGames
