#pragma once
// Images the draw list refers to by id (rendered text, generated pictures), kept
// as CPU surfaces so any back end, the screenshot's software renderer included,
// can make its own textures from them. A replaced image gets a new version so
// back ends know to re-upload it.

#include "engine/render/DrawList.h"
#include "engine/render/SdlHandles.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

namespace engine {

class ImageStore {
public:
    struct Entry {
        SurfacePtr surface;           // RGBA32, straight alpha
        std::uint32_t version = 0;
    };

    // Takes ownership of `surface` (converted to RGBA32 if needed); 0 if null.
    [[nodiscard]] ImageId Add(SurfacePtr surface);
    // Reads a picture file (PNG, or any format SDL_image reads) and adds it;
    // kNoImage, with the reason in `error`, when it cannot be read.
    [[nodiscard]] ImageId Load(const std::filesystem::path& file, std::string& error);
    void Replace(ImageId id, SurfacePtr surface);
    void Remove(ImageId id);
    [[nodiscard]] const Entry* Find(ImageId id) const;
    [[nodiscard]] std::size_t Count() const { return images_.size(); }

private:
    static SurfacePtr ToRgba(SurfacePtr surface);

    std::unordered_map<ImageId, Entry> images_;
    ImageId next_ = 1;
    std::uint32_t nextVersion_ = 1;
};

}  // namespace engine
