#pragma once
// Shows a vector picture (circle, box, rounded box, cup, star, flag, hand)
// filling a box of `size` world units centred on its object, under the
// object's rotation and scale.

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/ShapeCache.h"
#include "engine/render/SpriteShape.h"

#include <string>

namespace engine {

class SpriteRenderer : public RenderComponent {
public:
    static void Reflect(TypeBuilder<SpriteRenderer>& t) {
        t.Field("shape", &SpriteRenderer::shape)
            .Field("color", &SpriteRenderer::color)
            .Field("size", &SpriteRenderer::size)
            .Field("cornerRadius", &SpriteRenderer::cornerRadius)
            .Field("flag", &SpriteRenderer::flag)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY)
            .Field("mark", &SpriteRenderer::mark)
            .Field("markColor", &SpriteRenderer::markColor)
            .Field("sortingOrder", &SpriteRenderer::sortingOrder);
    }

    [[nodiscard]] SpriteShape GetShape() const { return shape; }
    void SetShape(SpriteShape s) { shape = s; }
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    [[nodiscard]] Vec2 GetSize() const { return size; }
    void SetSize(Vec2 s) { size = s; }
    [[nodiscard]] bool GetFlipX() const { return flipX; }
    void SetFlipX(bool f) { flipX = f; }
    [[nodiscard]] bool GetFlipY() const { return flipY; }
    void SetFlipY(bool f) { flipY = f; }
    [[nodiscard]] const std::string& GetFlag() const { return flag; }
    void SetFlag(std::string code) { flag = std::move(code); }
    [[nodiscard]] ShapeMark GetMark() const { return mark; }
    [[nodiscard]] Color GetMarkColor() const { return markColor; }
    void SetMark(ShapeMark m, Color c) {
        mark = m;
        markColor = c;
    }

    void Draw(DrawContext& ctx) override;

private:
    SpriteShape shape = SpriteShape::Box;
    Color color{};
    Vec2 size{1.0f, 1.0f};     // world units before the object's scale
    float cornerRadius = 0.2f; // rounded box: fraction of the shorter side
    std::string flag;          // flag: country code ("DE", "FR", ...)
    bool flipX = false;
    bool flipY = false;
    ShapeMark mark = ShapeMark::None;         // drawn over the shape, so it reads without its colour
    Color markColor{1.0f, 1.0f, 1.0f, 1.0f};

    ShapeCache tessellation_;  // last frame's triangles, copied again while nothing changed
};

}  // namespace engine
