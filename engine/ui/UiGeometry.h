#pragma once
// Small helpers shared by the UI's painters and its raycaster.

#include "engine/render/Affine2.h"
#include "engine/render/ScreenRect.h"
#include "engine/ui/Rect.h"

#include <array>

namespace engine {

class RectTransform;

namespace ui {

// A rectangle's local units to logical screen pixels (UI world units are pixels).
[[nodiscard]] Affine2 LocalToScreen(const RectTransform& rt);
// The screen corners of `local` under `toScreen`: bottom-left, bottom-right, top-right, top-left.
[[nodiscard]] std::array<Vec2, 4> ScreenCorners(const Rect& local, const Affine2& toScreen);
// The axis-aligned screen box around `local` under `toScreen`.
[[nodiscard]] ScreenRect ScreenBounds(const Rect& local, const Affine2& toScreen);
// The screen box of a rectangle, for masks.
[[nodiscard]] ScreenRect ScreenBounds(const RectTransform& rt);

}  // namespace ui
}  // namespace engine
