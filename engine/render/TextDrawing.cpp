/*
 * Text is drawn as one cached image on a quad. The font size times the transform's scale picks a
 * pixel size, the cache supplies the image for it, and the image's dimensions are turned back into
 * local units to align the block in its box. Measuring takes the same path without drawing.
 */
#include "engine/render/TextDrawing.h"

namespace engine {
namespace {

const TextImage& ImageFor(TextCache& cache, std::string_view text, const TextStyle& style, float pixelsPerUnit) {
    const int pixelSize = TextCache::QuantizePixelSize(style.fontSize * pixelsPerUnit);
    return cache.Get(text, pixelSize, style);
}

Vec2 LocalSize(const TextImage& image, const TextStyle& style) {
    if (image.pixelSize <= 0) return {};
    // Divides by the quantised size the image reports, not the size asked for: font size 2 set at
    // 100 pixels makes a 300 pixel wide image 6 units wide.
    const float unitsPerPixel = style.fontSize / static_cast<float>(image.pixelSize);
    return {static_cast<float>(image.width) * unitsPerPixel, static_cast<float>(image.height) * unitsPerPixel};
}

}  // namespace

Vec2 MeasureText(TextCache& cache, std::string_view text, const TextStyle& style, float pixelsPerUnit) {
    if (style.fontSize <= 0.0f) return {};
    return LocalSize(ImageFor(cache, text, style, pixelsPerUnit), style);
}

Vec2 DrawText(DrawList& list, TextCache& cache, std::string_view text, const TextStyle& style, const ScreenRect& box,
              const Affine2& toScreen) {
    const float scale = toScreen.MeanScale();
    if (style.fontSize <= 0.0f || scale <= 0.0f) return {};
    const TextImage& image = ImageFor(cache, text, style, scale);
    const Vec2 size = LocalSize(image, style);
    if (image.image == kNoImage) return size;

    float x = box.x;
    if (HorizontalPart(style.alignment) == 1) x = box.x + (box.width - size.x) * 0.5f;
    if (HorizontalPart(style.alignment) == 2) x = box.Right() - size.x;
    float top = box.Top();
    // y grows upwards here: a box from 0 to 10 and a block 4 high give top 7 and bottom 3.
    if (VerticalPart(style.alignment) == 1) top = box.y + (box.height + size.y) * 0.5f;
    if (VerticalPart(style.alignment) == 2) top = box.y + size.y;
    const float bottom = top - size.y;
    list.AddImage(image.image,
                  {toScreen.Apply({x, bottom}), toScreen.Apply({x + size.x, bottom}), toScreen.Apply({x + size.x, top}),
                   toScreen.Apply({x, top})},
                  {0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, style.color.a});
    return size;
}

}  // namespace engine
