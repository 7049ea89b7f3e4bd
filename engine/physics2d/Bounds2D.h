/*
 * Builds a box up from points: Around starts it at one point, Encapsulate stretches it to each
 * further one, and Expand then pads the sides.
 */
#pragma once
// An axis-aligned box in world units: the exact extent of a collider's shape.

#include "engine/core/Math.h"

#include <algorithm>

namespace engine {

struct Bounds2D {
    Vec2 min{};  // lower-left corner
    Vec2 max{};  // upper-right corner

    // Start here, not from a default box: that one sits at the origin and would keep (0, 0) inside
    // however many points are added.
    [[nodiscard]] static Bounds2D Around(Vec2 point) { return {point, point}; }
    [[nodiscard]] constexpr Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    [[nodiscard]] constexpr Vec2 Size() const { return {max.x - min.x, max.y - min.y}; }
    [[nodiscard]] constexpr Vec2 Extents() const { return {(max.x - min.x) * 0.5f, (max.y - min.y) * 0.5f}; }
    [[nodiscard]] constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    void Encapsulate(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    void Expand(float amount) {
        // Both sides move, so a width of 2 expanded by 0.5 becomes 3.
        min -= Vec2{amount, amount};
        max += Vec2{amount, amount};
    }
    constexpr bool operator==(const Bounds2D&) const = default;
};

}  // namespace engine
