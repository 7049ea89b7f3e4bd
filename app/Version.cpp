/*
 * Returns strings fixed at compile time by macros the build must define.
 */
#include "app/Version.h"

namespace app {

const char* Version() { return BRIMFUL_VERSION; }
const char* DefaultAssetsFolder() { return BRIMFUL_DEFAULT_ASSETS; }
const char* InstalledAssetsFolder() { return BRIMFUL_INSTALLED_ASSETS; }

}  // namespace app
