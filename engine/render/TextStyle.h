#pragma once
// How a piece of text is set: size, colour, alignment in its box, style.

#include "engine/core/FieldCodec.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
BRIM_ENUM_NAMES(TextAlignment, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                "LowerLeft", "LowerCenter", "LowerRight")

// 0 left, 1 centre, 2 right.
[[nodiscard]] constexpr int HorizontalPart(TextAlignment a) { return static_cast<int>(a) % 3; }
// 0 upper, 1 middle, 2 lower.
[[nodiscard]] constexpr int VerticalPart(TextAlignment a) { return static_cast<int>(a) / 3; }

struct TextStyle {
    float fontSize = 36.0f;   // em size of the face, in the units of the box it is drawn in
    Color color{};            // colour of untagged text; its alpha fades tagged text too
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    bool italic = false;
    bool richText = true;     // read <color>, <b>, <i> tags
};

}  // namespace engine
