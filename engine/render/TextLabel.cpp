/*
 * Gathers a label's fields into a text style and draws its text through the object's transform.
 */
#include "engine/render/TextLabel.h"

#include "engine/render/TextDrawing.h"

namespace engine {

TextStyle TextLabel::Style() const {
    TextStyle s;
    s.fontSize = fontSize;
    s.color = color;
    s.alignment = alignment;
    s.bold = bold;
    s.italic = italic;
    s.richText = richText;
    return s;
}

void TextLabel::Draw(DrawContext& ctx) {
    if (text.empty()) return;
    const ScreenRect box{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    // Applied right to left: the object's placement first, then world to screen.
    DrawText(ctx.list, ctx.text, text, Style(), box, ctx.worldToScreen * Affine2::LocalToWorld(GetTransform()));
}

}  // namespace engine
