#pragma once
// The pictures a sprite renderer can show, drawn as vector shapes that fill a
// box of the sprite's size centred on its object.

#include "engine/core/FieldCodec.h"

namespace engine {

enum class SpriteShape { Circle, Box, RoundedBox, Cup, Star, Flag, Hand };
BRIM_ENUM_NAMES(SpriteShape, "Circle", "Box", "RoundedBox", "Cup", "Star", "Flag", "Hand")

}  // namespace engine
