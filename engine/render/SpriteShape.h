#pragma once
// The pictures a sprite renderer can show, drawn as vector shapes that fill a
// box of the sprite's size centred on its object.

#include "engine/core/FieldCodec.h"

namespace engine {

// GravityDown and GravityUp: a ball over an arrow pointing down (up), the icons of the gravity switch.
// Restart, Next, SoundOn, SoundOff, Palette: button icons (a round arrow, a right arrow, a speaker
// with waves or crossed out, a painter's palette).
// Level elements drawn as what they are: Spring a pad on a coil (a bouncer),
// Swirl a whirl of three arms (a teleporter's mouth), SwirlExit a ring with an
// arrow out along the object's -x axis (where it sends balls), Hatch a framed
// box of diagonal stripes (an area no stroke may enter).
enum class SpriteShape { Circle, Box, RoundedBox, Cup, Star, Flag, Hand, GravityDown, GravityUp,
                         Restart, Next, SoundOn, SoundOff, Palette, Lock, Spring, Swirl, SwirlExit, Hatch };
BRIM_ENUM_NAMES(SpriteShape, "Circle", "Box", "RoundedBox", "Cup", "Star", "Flag", "Hand", "GravityDown", "GravityUp",
                "Restart", "Next", "SoundOn", "SoundOff", "Palette", "Lock", "Spring", "Swirl", "SwirlExit", "Hatch")

// A mark drawn over a shape in its mark colour, so that pictures differ by more than their
// colour. On a circle: Shine a highlight and a glint, Glow a halo around it and a hot core,
// Bubbles small rings inside. On a cup the same mark is an emblem in its middle: a droplet,
// a flame, a cluster of bubbles.
enum class ShapeMark { None, Shine, Glow, Bubbles };
BRIM_ENUM_NAMES(ShapeMark, "None", "Shine", "Glow", "Bubbles")

}  // namespace engine
