#pragma once
// One report of a touch timeline: what finger `id` does in frame `frame`.

#include "engine/core/Math.h"
#include "engine/input/TouchPhase.h"

#include <cstdint>

namespace engine {

struct TouchEvent {
    std::int64_t frame = 0;   // counted from the first frame the timeline plays (0)
    int id = 0;               // finger id; 0 is the primary pointer
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;            // logical screen pixels, origin bottom left, y up

    bool operator==(const TouchEvent&) const = default;
};

}  // namespace engine
