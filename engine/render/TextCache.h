#pragma once
// Text set into images once and reused while it keeps being drawn: one image
// per distinct (text, pixel size, colour, style, alignment). Images not used for
// a while are dropped by EndFrame.

#include "engine/render/FontLibrary.h"
#include "engine/render/ImageStore.h"
#include "engine/render/RichText.h"
#include "engine/render/TextStyle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct TextImage {
    ImageId image = kNoImage;  // none for empty text or when no font could be opened
    int width = 0;             // pixels of the image
    int height = 0;
    int pixelSize = 0;         // the face size it was set at
};

class TextCache {
public:
    explicit TextCache(ImageStore& images) : images_(images) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    [[nodiscard]] FontLibrary& Fonts() { return fonts_; }
    // The image of `text` set at `pixelSize`; the colour's alpha is not baked in.
    [[nodiscard]] const TextImage& Get(std::string_view text, int pixelSize, const TextStyle& style);
    // Drops images not asked for in the last `keepFrames` frames.
    void EndFrame(int keepFrames = 120);
    [[nodiscard]] std::size_t Count() const { return entries_.size(); }

    // Face sizes are rounded to a few steps so a text that grows in a tween
    // does not set a new image every frame.
    [[nodiscard]] static int QuantizePixelSize(float pixels);

private:
    struct Entry {
        TextImage image;
        std::int64_t lastUsed = 0;
    };
    SurfacePtr Render(std::string_view text, int pixelSize, const TextStyle& style);
    void MakeKey(std::string_view text, int pixelSize, const TextStyle& style);

    ImageStore& images_;  // the renderer's, which outlives this cache
    FontLibrary fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;  // reused for lookups
    std::vector<TextSpan> spans_;
    std::int64_t frame_ = 0;
    TextImage empty_;
};

}  // namespace engine
