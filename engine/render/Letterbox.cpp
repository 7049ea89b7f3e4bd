/*
 * Computes the centred fit of the logical screen in a window and converts points between the two.
 * Fit fills the rectangle and scale that the conversions then read. Both directions flip y, since
 * window y grows downwards and logical y upwards.
 */
#include "engine/render/Letterbox.h"

#include "engine/core/LogicalScreen.h"

namespace engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
    Letterbox box;
    if (windowWidth <= 0 || windowHeight <= 0) {  // minimised: nothing to show
        box.scale = 0.0f;
        return box;
    }
    const float w = static_cast<float>(windowWidth);
    const float h = static_cast<float>(windowHeight);
    // The tighter axis sets the scale: a 1080 x 1170 window gives min(1, 0.5) = 0.5, a 540 x 1170
    // box and 270-pixel bars left and right.
    box.scale = std::min(w / static_cast<float>(kLogicalWidth), h / static_cast<float>(kLogicalHeight));
    box.width = static_cast<float>(kLogicalWidth) * box.scale;
    box.height = static_cast<float>(kLogicalHeight) * box.scale;
    box.x = (w - box.width) * 0.5f;
    box.y = (h - box.height) * 0.5f;
    return box;
}

Vec2 Letterbox::WindowToLogical(Vec2 window) const {
    // Fit gives scale 0 for a minimised window; this avoids dividing by it.
    if (scale <= 0.0f) return {};
    const float lx = (window.x - x) / scale;
    const float ly = (window.y - y) / scale;
    return {lx, static_cast<float>(kLogicalHeight) - ly};
}

Vec2 Letterbox::LogicalToWindow(Vec2 logical) const {
    return {x + logical.x * scale, y + (static_cast<float>(kLogicalHeight) - logical.y) * scale};
}

Vec2 Letterbox::NormalizedToLogical(Vec2 normalized, int windowWidth, int windowHeight) const {
    return WindowToLogical({normalized.x * static_cast<float>(windowWidth), normalized.y * static_cast<float>(windowHeight)});
}

}  // namespace engine
