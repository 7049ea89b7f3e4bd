#pragma once
// Paints a sprite shape into a draw list: the shape fills a box of `size` local
// units centred on the local origin, and `localToScreen` takes it to the screen.
// The UI uses it for images of the same shapes.

#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteShape.h"

#include <string_view>

namespace engine {

struct ShapeStyle {
    SpriteShape shape = SpriteShape::Box;
    Color color{};               // multiplies the shape's own colours (flags)
    Vec2 size{1.0f, 1.0f};       // local units
    float cornerRadius = 0.2f;   // rounded box: fraction of the shorter side
    bool flipX = false;
    bool flipY = false;
    std::string_view flag;       // flag: a country code such as "DE" or "FR", or "WORLD"
    ShapeMark mark = ShapeMark::None;
    Color markColor{1.0f, 1.0f, 1.0f, 1.0f};  // the mark's own colour (not multiplied by `color`)
};

void PaintShape(DrawList& list, const ShapeStyle& style, const Affine2& localToScreen);

// The codes PaintShape knows (country codes such as "DE", and "WORLD" for the
// flag of the whole world); any other code paints a plain grey flag.
[[nodiscard]] bool IsKnownFlag(std::string_view code);

}  // namespace engine
