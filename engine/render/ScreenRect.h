#pragma once
// A rectangle in logical screen pixels (origin bottom left, y up).

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

struct ScreenRect {
    float x = 0.0f, y = 0.0f;           // bottom-left corner
    float width = 0.0f, height = 0.0f;

    [[nodiscard]] constexpr float Right() const { return x + width; }
    [[nodiscard]] constexpr float Top() const { return y + height; }
    [[nodiscard]] constexpr Vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    [[nodiscard]] constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }
    // The overlap of two rectangles; zero-sized when they do not meet.
    [[nodiscard]] static ScreenRect Intersect(const ScreenRect& a, const ScreenRect& b) {
        const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
        const float x1 = std::min(a.Right(), b.Right()), y1 = std::min(a.Top(), b.Top());
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    constexpr bool operator==(const ScreenRect&) const = default;
};

}  // namespace engine
