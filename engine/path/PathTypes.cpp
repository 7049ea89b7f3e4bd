/*
 * Adds PathCreator to the given registry under the string key "PathCreator".
 */
#include "engine/path/PathTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/path/PathCreator.h"

namespace engine {

void RegisterPathTypes(TypeRegistry& types) { types.RegisterComponent<PathCreator>("PathCreator"); }

}  // namespace engine
