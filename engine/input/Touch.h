#pragma once
// One finger on the screen in this frame.

#include "engine/core/Math.h"
#include "engine/input/TouchPhase.h"

namespace engine {

// Positions are logical screen pixels (1080 x 2340), origin bottom left, y up.
struct Touch {
    int fingerId = 0;                   // small and stable while the finger is down; 0 is the primary
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;                      // where the finger is this frame
    Vec2 deltaPosition;                 // movement since the last frame; zero when it began
};

}  // namespace engine
