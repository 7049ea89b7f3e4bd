#pragma once

namespace app {

const char* Version();
// The assets/ folder of the source tree this binary was built from.
const char* DefaultAssetsFolder();

}  // namespace app
