#pragma once
// Picture files for raw images, read once from the assets folder into the
// renderer's image store. A file that cannot be read is
// reported once and draws as a plain rectangle.

#include "engine/render/ImageStore.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class UiTextures {
public:
    UiTextures(ImageStore& images, std::filesystem::path folder) : images_(images), folder_(std::move(folder)) {}

    // The image of `name` (a path below the assets folder), or kNoImage.
    [[nodiscard]] ImageId Get(std::string_view name);
    // Registers a picture made in code under `name` (tests, generated patterns).
    void Add(std::string name, SurfacePtr surface);

private:
    ImageStore& images_;  // the renderer's, which outlives the UI
    std::filesystem::path folder_;
    std::unordered_map<std::string, ImageId> byName_;
};

}  // namespace engine
