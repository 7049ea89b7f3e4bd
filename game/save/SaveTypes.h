#pragma once
// Registers the self-saving assets and their demo components with the engine's
// type registry, so asset and scene files can name them.

#include "engine/core/TypeRegistry.h"

namespace VornGames::SaveSystem {

void RegisterSaveTypes(engine::TypeRegistry& types);

}  // namespace VornGames::SaveSystem
