/*
 * Turns a local rectangle into four screen corners, then into the upright box around them.
 */
#include "engine/ui/UiGeometry.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

Affine2 LocalToScreen(const RectTransform& rt) { return Affine2::LocalToWorld(rt); }

std::array<Vec2, 4> ScreenCorners(const Rect& local, const Affine2& toScreen) {
    return {toScreen.Apply({local.x, local.y}), toScreen.Apply({local.x + local.width, local.y}),
            toScreen.Apply({local.x + local.width, local.y + local.height}),
            toScreen.Apply({local.x, local.y + local.height})};
}

ScreenRect ScreenBounds(const Rect& local, const Affine2& toScreen) {
    const auto c = ScreenCorners(local, toScreen);
    // Starting from a real corner instead of zero keeps the screen origin from stretching the box.
    // A unit square turned 45 degrees about a corner at (100, 0) spans x from about 99.29 to
    // 100.71, so its width is 1.41.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

ScreenRect ScreenBounds(const RectTransform& rt) { return ScreenBounds(rt.GetRect(), LocalToScreen(rt)); }

}  // namespace engine::ui
