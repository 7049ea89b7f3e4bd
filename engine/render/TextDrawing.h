#pragma once
// Drawing text for world labels and the UI alike. `box` and the font size are
// in local units that `toScreen` maps to logical screen pixels (the identity for
// canvas labels, which work in pixels); the face is set at the size it will
// appear on the screen, so text stays sharp under any scale.

#include "engine/render/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/ScreenRect.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextStyle.h"

#include <string_view>

namespace engine {

// Draws `text` aligned in `box`; returns the size of the text block in local units.
Vec2 DrawText(DrawList& list, TextCache& cache, std::string_view text, const TextStyle& style, const ScreenRect& box,
              const Affine2& toScreen = {});

// The size the text block would have, in local units, at `pixelsPerUnit` screen pixels a unit.
[[nodiscard]] Vec2 MeasureText(TextCache& cache, std::string_view text, const TextStyle& style, float pixelsPerUnit = 1.0f);

}  // namespace engine
