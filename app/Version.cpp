#include "app/Version.h"

namespace app {

const char* Version() { return BRIMFUL_VERSION; }
const char* DefaultAssetsFolder() { return BRIMFUL_DEFAULT_ASSETS; }

}  // namespace app
