/*
 * Draws a texture over the rectangle, repeated when the UV range goes beyond one copy. Paint falls
 * back to a plain coloured rectangle when there is no image; otherwise PaintTiles cuts the range
 * at whole numbers and adds one image piece for each cell, so every piece reads within 0..1 of the
 * texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiTextures.h"

#include <cmath>

namespace engine {
namespace {

// The integer cells a UV range [from, to] crosses, as [first, last].
bool Cells(float from, float to, int& first, int& last) {
    first = static_cast<int>(std::floor(from));
    // A range ending on a whole number does not enter the next cell: 0.5 to 2.0 gives cells 0 and
    // 1.
    last = static_cast<int>(std::ceil(to)) - 1;
    if (last < first) last = first;
    // Allows at most kMaxTiles cells along one axis.
    return last - first < RawImage::kMaxTiles;
}

}  // namespace

void RawImage::Paint(UiPaintContext& ctx) {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const Rect rect = rt->GetRect();
    const Affine2 toScreen = ui::LocalToScreen(*rt);
    const ImageId image = ctx.textures ? ctx.textures->Get(texture) : kNoImage;
    if (image == kNoImage) {
        ctx.list.AddConvexPolygon(ui::ScreenCorners(rect, toScreen), DrawColor());
        return;
    }
    PaintTiles(ctx, image, rect, toScreen);
}

void RawImage::PaintTiles(UiPaintContext& ctx, ImageId image, const Rect& rect, const Affine2& toScreen) {
    const float u0 = uvRect.x, u1 = uvRect.x + uvRect.width;
    const float v0 = uvRect.y, v1 = uvRect.y + uvRect.height;
    int cx0 = 0, cx1 = 0, cy0 = 0, cy1 = 0;
    // The size test also protects the divisions by uvRect's width and height below.
    if (uvRect.width <= 0.0f || uvRect.height <= 0.0f || !Cells(u0, u1, cx0, cx1) || !Cells(v0, v1, cy0, cy1)) {
        return;  // nothing to show, or more copies than are worth drawing
    }
    const Color c = DrawColor();
    for (int cy = cy0; cy <= cy1; ++cy) {
        const float va = std::max(v0, static_cast<float>(cy)), vb = std::min(v1, static_cast<float>(cy + 1));
        if (vb <= va) continue;
        for (int cx = cx0; cx <= cx1; ++cx) {
            // For u from 0.5 to 2.5 on a rectangle 200 wide, the cells cover 0.5..1, 1..2 and
            // 2..2.5, which become pieces 50, 100 and 50 wide.
            const float ua = std::max(u0, static_cast<float>(cx)), ub = std::min(u1, static_cast<float>(cx + 1));
            if (ub <= ua) continue;
            // The part of the rectangle this copy covers, and where in the texture it reads.
            const Rect part{rect.x + rect.width * (ua - u0) / uvRect.width, rect.y + rect.height * (va - v0) / uvRect.height,
                            rect.width * (ub - ua) / uvRect.width, rect.height * (vb - va) / uvRect.height};
            // V runs upwards but the image's y runs down from the top, hence the flip: a piece
            // from 0.25 to 1 in its cell reads from y 0 with height 0.75.
            const ScreenRect uv{ua - static_cast<float>(cx), 1.0f - (vb - static_cast<float>(cy)), ub - ua, vb - va};
            ctx.list.AddImage(image, ui::ScreenCorners(part, toScreen), uv, c);
        }
    }
}

}  // namespace engine
