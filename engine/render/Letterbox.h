#pragma once
// Where the logical 1080 x 2340 screen sits inside a window of another shape:
// scaled to fit, centred, with bars on the two spare sides.

#include "engine/core/Math.h"

namespace engine {

struct Letterbox {
    // The logical screen's rectangle in window pixels (SDL's top-left origin).
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    float scale = 1.0f;  // window pixels per logical pixel

    // Fits the logical screen into a window of `windowWidth` x `windowHeight` pixels.
    [[nodiscard]] static Letterbox Fit(int windowWidth, int windowHeight);

    // Window pixels (top-left origin) to logical pixels (bottom-left origin, y up).
    // Points on the bars map outside 0..1080 x 0..2340.
    [[nodiscard]] Vec2 WindowToLogical(Vec2 window) const;
    [[nodiscard]] Vec2 LogicalToWindow(Vec2 logical) const;
    // A point given as fractions of the whole window (0..1, top-left origin). Not for
    // SDL finger events under the window back end: SDL has already mapped those to
    // fractions of the logical screen.
    [[nodiscard]] Vec2 NormalizedToLogical(Vec2 normalized, int windowWidth, int windowHeight) const;
};

}  // namespace engine
