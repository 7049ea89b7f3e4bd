#pragma once
// What a distance past either end of an open path means.

#include "engine/core/FieldCodec.h"

namespace engine {

enum class EndOfPathInstruction {
    Loop,     // continue from the other end: the end point is the start again
    Reverse,  // turn back at each end, to and fro
    Stop,     // stay at the end reached
};
BRIM_ENUM_NAMES(EndOfPathInstruction, "Loop", "Reverse", "Stop")

}  // namespace engine
