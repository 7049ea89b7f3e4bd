#pragma once
// Registers the scene component types of game/utils with an engine's type
// registry, so scenes can place them and copies keep their fields.

#include "engine/core/TypeRegistry.h"

namespace VornGames {

void RegisterUtilsTypes(engine::TypeRegistry& types);

}  // namespace VornGames
