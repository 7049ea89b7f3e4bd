#pragma once
// The outline of the Cup sprite shape: a tapered U open at the top, its walls
// and floor a ninth of the width thick. One source for the picture and for a
// level's colliders and checks, so what a player sees is what holds the balls.

#include "engine/core/Math.h"

#include <array>

namespace engine {

// The eight corners, counter-clockwise from the outer top left, for a sprite of
// half size `half` centred on the origin (before flips).
[[nodiscard]] inline std::array<Vec2, 8> CupOutline(Vec2 half) {
    const float t = half.x * 0.22f;
    const float bottom = half.x * 0.8f;
    return {{{-half.x, half.y},
             {-bottom, -half.y},
             {bottom, -half.y},
             {half.x, half.y},
             {half.x - t, half.y},
             {bottom - t, -half.y + t},
             {-bottom + t, -half.y + t},
             {-half.x + t, half.y}}};
}

}  // namespace engine
