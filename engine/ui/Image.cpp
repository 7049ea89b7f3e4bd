/*
 * Draws the image in one pass, reading the fill settings, sprite and colour afresh on each Paint.
 * A partial fill cuts the full-size drawing with a clip rectangle instead of shrinking it, so the
 * shape keeps its proportions.
 */
#include "engine/ui/Image.h"

#include "engine/render/ShapePainter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Paint(UiPaintContext& ctx) {
    const RectTransform* rt = GetRectTransform();
    if (!rt) return;
    const Rect rect = rt->GetRect();
    const Affine2 toScreen = ui::LocalToScreen(*rt);
    const bool filled = type == ImageType::Filled;
    // Clamped again because Reflect registers the field itself, so a value can arrive without
    // SetFillAmount.
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (filled && amount <= 0.0f) return;
    if (filled && amount < 1.0f) {
        Rect part = rect;
        part.width = rect.width * amount;
        // With x 10, width 200 and amount 0.25, the part is 50 wide and starts at 160.
        if (fillOrigin == FillOrigin::Right) part.x = rect.x + rect.width - part.width;
        ctx.list.PushClipRect(ui::ScreenBounds(part, toScreen));
    }
    const Color c = DrawColor();
    if (sprite) {
        ShapeStyle style;
        style.shape = sprite->shape;
        style.color = c;
        style.size = rect.Size();
        style.cornerRadius = sprite->cornerRadius;
        style.flag = sprite->flag;
        PaintShape(ctx.list, style, toScreen * Affine2::Translation(rect.Center()));
    } else {
        const auto corners = ui::ScreenCorners(rect, toScreen);
        ctx.list.AddConvexPolygon(corners, c);
    }
    // Must test the same condition as the push, or the clip stack goes out of balance for later
    // drawing.
    if (filled && amount < 1.0f) ctx.list.PopClipRect();
}

}  // namespace engine
