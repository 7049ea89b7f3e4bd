#pragma once
// A rectangle in a UI element's own units: the corner with the smallest x and
// y, and a size. Used for a rectangle's extent about its pivot and for the UV
// rectangle of a raw image.

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f;          // the lower-left corner
    float width = 0.0f, height = 0.0f;

    static void Reflect(TypeBuilder<Rect>& t) {
        t.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
    }

    [[nodiscard]] constexpr Vec2 Min() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 Max() const { return {x + width, y + height}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {width, height}; }
    [[nodiscard]] constexpr Vec2 Position() const { return {x, y}; }
    [[nodiscard]] constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
