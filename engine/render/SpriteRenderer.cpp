/*
 * Copies the sprite's fields into a ShapeStyle and offers it to the context's shape images first,
 * falling back to the sprite's own cached triangles.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/ShapeImages.h"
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
    const Affine2 toScreen = ctx.worldToScreen * Affine2::LocalToWorld(GetTransform());
    // False from the images, or no images in the context, means nothing was drawn yet.
    if (ctx.shapeImages && ctx.shapeImages->Draw(ctx.list, style, toScreen)) return;
    tessellation_.Paint(ctx.list, style, toScreen);
}

}  // namespace engine
