/*
 * Loads images on first request and remembers each result by name.
 */
#include "engine/ui/UiTextures.h"

#include "engine/core/Log.h"

namespace engine {

ImageId UiTextures::Get(std::string_view name) {
    if (name.empty()) return kNoImage;
    const std::string key(name);
    // A remembered kNoImage is returned as well, so a failed file is not read again.
    if (auto it = byName_.find(key); it != byName_.end()) return it->second;
    const std::filesystem::path file = folder_ / key;
    std::string error;
    const ImageId id = images_.Load(file, error);
    if (id == kNoImage) log::Warningf("Texture \"{}\" could not be read from {}: {}", key, file.string(), error);
    byName_.emplace(key, id);  // a missing file is reported once
    return id;
}

void UiTextures::Add(std::string name, SurfacePtr surface) {
    // Assignment replaces an earlier entry, even a failed one; emplace would keep it.
    byName_[std::move(name)] = images_.Add(std::move(surface));
}

}  // namespace engine
