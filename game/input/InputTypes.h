#pragma once
// Registers the drawing and input components (lines, the input reader, pins, tutorial) with the engine's type registry, so scene,
// template and data-asset files can name them.

#include "engine/core/TypeRegistry.h"

namespace VornGames {

void RegisterInputTypes(engine::TypeRegistry& types);

}  // namespace VornGames
