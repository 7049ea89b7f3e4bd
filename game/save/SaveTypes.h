#pragma once
// Registers the self-saving assets with the engine's type registry, so asset
// files can name them.

#include "engine/core/TypeRegistry.h"

namespace VornGames::SaveSystem {

void RegisterSaveTypes(engine::TypeRegistry& types);

}  // namespace VornGames::SaveSystem
