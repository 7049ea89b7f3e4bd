#pragma once
// A UI picture drawn from a texture file through a UV rectangle (x, y from
// the texture's lower left, in texture widths and heights). The texture
// repeats: a UV rectangle beyond 0..1 shows further copies, so a background
// scrolled by moving its UV position never shows an edge.

#include "engine/ui/Graphic.h"
#include "engine/render/Affine2.h"
#include "engine/ui/Rect.h"

#include <string>

namespace engine {

class RawImage : public Graphic {
public:
    static void Reflect(TypeBuilder<RawImage>& t) {
        t.Inherit<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
    }

    [[nodiscard]] const std::string& GetTexture() const { return texture; }
    void SetTexture(std::string name) { texture = std::move(name); }
    [[nodiscard]] Rect GetUvRect() const { return uvRect; }
    void SetUvRect(Rect r) { uvRect = r; }

    void Paint(UiPaintContext& ctx) override;

    // Copies drawn across each axis are capped, so a huge UV rectangle stays cheap.
    static constexpr int kMaxTiles = 64;

private:
    void PaintTiles(UiPaintContext& ctx, ImageId image, const Rect& rect, const Affine2& toScreen);

    std::string texture;              // a picture file below the assets folder
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
