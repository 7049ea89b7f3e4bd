#pragma once
// A sprite shape's style, kept beside what was made from it (its triangles, its
// picture) with the flag's text owned: Paints() says whether a style asked for
// now paints the same. One list of fields for every keeper, so a field added to
// ShapeStyle is compared everywhere or nowhere.

#include "engine/render/ShapePainter.h"

#include <string>

namespace engine {

struct ShapeKey {
    SpriteShape shape = SpriteShape::Box;
    Color color{};
    Vec2 size{};
    float cornerRadius = 0.0f;
    bool flipX = false, flipY = false;
    std::string flag;
    ShapeMark mark = ShapeMark::None;
    Color markColor{};
    float feather = 0.0f;

    ShapeKey() = default;
    ShapeKey(const ShapeStyle& style, float listFeather)
        : shape(style.shape), color(style.color), size(style.size), cornerRadius(style.cornerRadius), flipX(style.flipX),
          flipY(style.flipY), flag(style.flag), mark(style.mark), markColor(style.markColor), feather(listFeather) {}

    [[nodiscard]] bool Paints(const ShapeStyle& style, float listFeather) const {
        return shape == style.shape && color == style.color && size == style.size && cornerRadius == style.cornerRadius &&
               flipX == style.flipX && flipY == style.flipY && mark == style.mark && markColor == style.markColor &&
               feather == listFeather && flag == style.flag;
    }
};

}  // namespace engine
