#pragma once
// Where a ball's centre stands against the surfaces of the physics tests,
// measured from the shapes as placed (not through Box2D): a drawn line as
// the finger makes it, a thin wall, and the distance from a point to either.

#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace physicstest {

constexpr float kPixelsPerUnit = 117.0f;  // the logical screen's scale
constexpr float kLinePointSpacing = 0.15f;

// The points of a line drawn from `from` to `to` as a finger draws it: one
// every 0.15 units, each on the logical screen's pixel grid.
inline std::vector<engine::Vec2> DrawnPoints(engine::Vec2 from, engine::Vec2 to) {
    const float length = engine::Vec2::Distance(from, to);
    const int n = std::max(1, static_cast<int>(std::lround(length / kLinePointSpacing)));
    std::vector<engine::Vec2> points;
    for (int k = 0; k <= n; ++k) {
        const engine::Vec2 p = from + (to - from) * (static_cast<float>(k) / static_cast<float>(n));
        points.push_back({std::round(p.x * kPixelsPerUnit) / kPixelsPerUnit, std::round(p.y * kPixelsPerUnit) / kPixelsPerUnit});
    }
    return points;
}

inline float DistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 ab = b - a;
    const float t = std::clamp(engine::Vec2::Dot(p - a, ab) / engine::Vec2::Dot(ab, ab), 0.0f, 1.0f);
    return engine::Vec2::Distance(p, a + ab * t);
}

inline float DistanceToPolyline(engine::Vec2 p, const std::vector<engine::Vec2>& points) {
    float best = 1e9f;
    for (std::size_t i = 1; i < points.size(); ++i) best = std::min(best, DistanceToSegment(p, points[i - 1], points[i]));
    return best;
}

// Signed: negative inside the box (centre, size, angle in degrees).
inline float DistanceToBox(engine::Vec2 p, engine::Vec2 centre, engine::Vec2 size, float degrees) {
    const float a = -degrees * engine::kDeg2Rad;
    const engine::Vec2 d = p - centre;
    const engine::Vec2 local{d.x * std::cos(a) - d.y * std::sin(a), d.x * std::sin(a) + d.y * std::cos(a)};
    const float qx = std::fabs(local.x) - 0.5f * size.x;
    const float qy = std::fabs(local.y) - 0.5f * size.y;
    const engine::Vec2 outside{std::max(qx, 0.0f), std::max(qy, 0.0f)};
    return outside.Length() + std::min(std::max(qx, qy), 0.0f);
}

}  // namespace physicstest
