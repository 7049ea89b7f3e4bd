#pragma once
// How a looping tween goes on after each loop, and how a rotation tween turns.

#include "engine/core/FieldCodec.h"

namespace engine {

enum class LoopType {
    Restart,      // every loop starts again from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // every loop starts where the last one ended (tweens only; a sequence restarts)
};
BRIM_ENUM_NAMES(LoopType, "Restart", "Yoyo", "Incremental")

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // the Euler angles travel the whole difference given, 360 and beyond
};
BRIM_ENUM_NAMES(RotateMode, "Fast", "FastBeyond360")

}  // namespace engine
