#pragma once
// How the window's coordinates land on the logical screen. The window back
// end owns the letterbox and hands its conversion here; input never does the
// letterbox sums itself. Both sides keep SDL's top-left origin: the flip to
// y up happens once, in SdlEventConverter.

#include "engine/core/Math.h"

#include <functional>

namespace engine {

struct WindowMapping {
    Vec2 logicalSize{1080.0f, 2340.0f};          // the portrait logical screen
    // Window point (SDL mouse coordinates) to logical pixels, y still down.
    // Empty: the window is the logical screen, pixel for pixel.
    std::function<Vec2(Vec2 windowPoint)> windowToLogical;
    // The window's size in the same coordinates; finger events come as
    // fractions of it. Used only together with windowToLogical.
    std::function<Vec2()> windowSize;
};

}  // namespace engine
