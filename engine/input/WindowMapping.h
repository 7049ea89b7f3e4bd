#pragma once
// How SDL's pointer coordinates land on the logical screen. The window back
// end owns the letterbox; input never does the letterbox sums itself.
//
// The render window gives its renderer a logical size, so SDL already reports
// mouse points in logical pixels and fingers as fractions of the logical
// screen, both with SDL's top-left origin: the default (empty) mapping takes
// them as they are and flips y once, here. A window without a logical size
// passes its letterbox instead (Letterbox::WindowToLogical and
// NormalizedToLogical), which do the flip themselves.

#include "engine/core/Math.h"

#include <functional>

namespace engine {

struct WindowMapping {
    // Mouse point in SDL's window coordinates to logical pixels, y up.
    std::function<Vec2(Vec2 windowPoint)> windowToLogical;
    // Finger position as SDL reports it (0..1, top-left origin) to logical pixels, y up.
    std::function<Vec2(Vec2 fraction)> fingerToLogical;
};

}  // namespace engine
