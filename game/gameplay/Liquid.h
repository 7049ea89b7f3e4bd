#pragma once
// The liquid a ball carries and a cup accepts. Values are stored in level files
// by name ("Water") or number, and compared by value.

#include "engine/core/FieldCodec.h"

#include <cstdint>

namespace VornGames {

enum class Liquid : std::int32_t {
    None = 0,   // no liquid: meets lava as water does
    Water = 1,  // dies with any lava ball it touches; the only kind the catchers report
    Lava = 2,   // dies with water and kind-less balls; burns wood
    Acid = 3,   // reacts with nothing
};
BRIM_ENUM_NAMES(Liquid, "None", "Water", "Lava", "Acid")

}  // namespace VornGames
