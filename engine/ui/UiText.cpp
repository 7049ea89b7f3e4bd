/*
 * Measures and draws a label, building the same style from its fields both times.
 */
#include "engine/ui/UiText.h"

#include "engine/render/TextDrawing.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

TextStyle UiText::Style() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.color = DrawColor();
    s.alignment = alignment;
    s.bold = bold;
    s.italic = italic;
    s.richText = richText;
    return s;
}

Vec2 UiText::PreferredSize(TextCache* cache) const {
    // Having no text gives a zero size too, not the height of an empty line.
    if (!cache || text.empty()) return {};
    return MeasureText(*cache, text, Style());
}

void UiText::Paint(UiPaintContext& ctx) {
    const RectTransform* rt = GetRectTransform();
    if (!rt || !ctx.text || text.empty()) return;
    const Rect r = rt->GetRect();
    // The box is passed in local units; the matrix beside it leads to the screen.
    DrawText(ctx.list, *ctx.text, text, Style(), ScreenRect{r.x, r.y, r.width, r.height}, ui::LocalToScreen(*rt));
}

}  // namespace engine
