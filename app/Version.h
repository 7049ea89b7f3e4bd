#pragma once

namespace app {

const char* Version();
// The assets/ folder of the source tree this binary was built from.
const char* DefaultAssetsFolder();
// Where an installed binary's assets are, relative to its own folder.
const char* InstalledAssetsFolder();

}  // namespace app
