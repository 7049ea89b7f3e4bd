#pragma once
// The pictures a sprite renderer can show, drawn as vector shapes that fill a
// box of the sprite's size centred on its object.

#include "engine/core/FieldCodec.h"

namespace engine {

// GravityDown and GravityUp: a ball over an arrow pointing down (up), the icons of the gravity switch.
enum class SpriteShape { Circle, Box, RoundedBox, Cup, Star, Flag, Hand, GravityDown, GravityUp };
BRIM_ENUM_NAMES(SpriteShape, "Circle", "Box", "RoundedBox", "Cup", "Star", "Flag", "Hand", "GravityDown", "GravityUp")

}  // namespace engine
