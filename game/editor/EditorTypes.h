#pragma once
// The level editor's component types, for the scenes it builds and the MAKE button.

#include "engine/core/TypeRegistry.h"

namespace VornGames::Editor {

void RegisterEditorTypes(engine::TypeRegistry& types);

}  // namespace VornGames::Editor
