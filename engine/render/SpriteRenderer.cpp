/*
 * Gathers the sprite's fields into a ShapeStyle on each draw and paints it through the sprite's
 * own cache, under the object's transform followed by the view's.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/ShapePainter.h"

namespace engine {

void SpriteRenderer::Draw(DrawContext& ctx) {
    ShapeStyle style;
    style.shape = shape;
    style.color = color;
    style.size = size;
    style.cornerRadius = cornerRadius;
    style.flipX = flipX;
    style.flipY = flipY;
    style.flag = flag;
    style.mark = mark;
    style.markColor = markColor;
    tessellation_.Paint(ctx.list, style, ctx.worldToScreen * Affine2::LocalToWorld(GetTransform()));
}

}  // namespace engine
