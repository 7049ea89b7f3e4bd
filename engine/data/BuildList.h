#pragma once
// The scene lists of the build:
//   assets/build.json  {"scenes": ["scenes/logo.json", "scenes/loading.json", ...]}  build order
//   assets/demos.json  {"demos": {"physics": "scenes/demos/physics.json", ...}}       by name
// Paths are relative to assets/ and stay inside it.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::data {

struct BuildList {
    bool hasBuildFile = false;                // build.json exists (demos.json is optional)
    std::vector<std::string> scenes;          // in build order: 0 logo, 1 loading, 2.. levels
    std::map<std::string, std::string> demos;  // demo name -> scene path

    // Reads both files under `assetsFolder`; a bad file throws LoadError. `displayRoot`
    // starts the file names in error lines ("assets").
    [[nodiscard]] static BuildList Read(const std::filesystem::path& assetsFolder, std::string_view displayRoot);
};

}  // namespace engine::data
