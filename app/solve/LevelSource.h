#pragma once
// The level a solve plays: a build index of assets/build.json or a scene file
// from anywhere. Its JSON is read once; every engine that plays it builds the
// scene from that parsed document, never from the disk again.

#include "engine/core/SceneLoad.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace engine::data {
class DataLoader;
}

namespace app::solve {

class LevelSource {
public:
    // "12" is build index 12; anything else is a scene file. Throws LoadError
    // (one line naming the file) when the file is missing or not JSON, and
    // std::invalid_argument when the build has no such index.
    [[nodiscard]] static LevelSource Resolve(const std::string& level, const std::filesystem::path& assetsFolder);
    [[nodiscard]] static LevelSource FromBuild(int buildIndex, const std::filesystem::path& assetsFolder);
    [[nodiscard]] static LevelSource FromFile(const std::filesystem::path& file);

    [[nodiscard]] const std::string& Name() const { return name_; }  // "level_003"
    // The build index the scene loads as: its own for a build level, -1 for a file.
    [[nodiscard]] int BuildIndex() const { return buildIndex_; }
    // A scene entry that builds the level from the parsed document. The document
    // is shared and only read, so engines on several threads may use it at once.
    [[nodiscard]] engine::SceneEntry Entry(engine::data::DataLoader& loader) const;

private:
    std::string name_;
    std::string display_;  // how error lines name the file
    int buildIndex_ = -1;
    std::shared_ptr<const nlohmann::json> doc_;
};

}  // namespace app::solve
