#pragma once
// Corner cutting for a polyline's picture: each pass replaces every corner by
// two points a quarter of the way along its segments, so a jagged stroke is
// drawn as an even curve. Open lines keep their two end points.

#include "engine/core/Math.h"

#include <vector>

namespace engine {

// Smooths `path` in place by `passes` rounds of corner cutting; `scratch` is
// reused storage. Paths of fewer than three points stay as they are.
void SmoothPolyline(std::vector<Vec2>& path, std::vector<Vec2>& scratch, int passes, bool loop);

}  // namespace engine
