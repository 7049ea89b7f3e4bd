/*
 * Stores surfaces by id and converts them to RGBA32 on the way in. Load decodes a file and passes
 * it to Add, while Replace swaps the surface behind an existing id. Add and Replace draw versions
 * from one shared counter, so two images do not get the same version until it wraps.
 */
#include "engine/render/ImageStore.h"

#include <SDL_image.h>

namespace engine {

SurfacePtr ImageStore::ToRgba(SurfacePtr surface) {
    // A null surface passes straight through, so callers test once, after conversion.
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

ImageId ImageStore::Add(SurfacePtr surface) {
    surface = ToRgba(std::move(surface));
    if (!surface) return kNoImage;
    const ImageId id = next_++;
    images_[id] = Entry{std::move(surface), nextVersion_++};
    return id;
}

ImageId ImageStore::Load(const std::filesystem::path& file, std::string& error) {
    SurfacePtr surface(IMG_Load(file.string().c_str()));
    if (!surface) {
        error = IMG_GetError();
        return kNoImage;
    }
    return Add(std::move(surface));
}

void ImageStore::Replace(ImageId id, SurfacePtr surface) {
    auto it = images_.find(id);
    surface = ToRgba(std::move(surface));
    // An unknown id or a failed conversion leaves the store unchanged.
    if (it == images_.end() || !surface) return;
    it->second = Entry{std::move(surface), nextVersion_++};
}

void ImageStore::Remove(ImageId id) { images_.erase(id); }

const ImageStore::Entry* ImageStore::Find(ImageId id) const {
    auto it = images_.find(id);
    return it == images_.end() ? nullptr : &it->second;
}

}  // namespace engine
