#pragma once
// A path as a polyline in world space, with the distance of every vertex along
// it. Built from control points, straight between them or sampled on a
// Catmull-Rom curve through them. A closed path runs on from its last point
// back to its first. Plain value: copy it, rebuild it, keep no pointer into it.

#include "engine/core/Math.h"
#include "engine/path/EndOfPathInstruction.h"

#include <span>
#include <vector>

namespace engine {

class VertexPath {
public:
    VertexPath() = default;
    // Straight segments between `points`.
    VertexPath(std::span<const Vec3> points, bool closed);
    // A Catmull-Rom curve through `points`, `resolution` (at least 1) samples a segment.
    [[nodiscard]] static VertexPath Smooth(std::span<const Vec3> points, bool closed, int resolution);

    // World units; 0 for fewer than two distinct points.
    [[nodiscard]] float GetLength() const { return distances_.empty() ? 0.0f : distances_.back(); }
    [[nodiscard]] bool IsClosed() const { return closed_; }
    // Vertices of the polyline; a closed path repeats its first at the end.
    [[nodiscard]] int NumPoints() const { return static_cast<int>(points_.size()); }
    [[nodiscard]] Vec3 GetPoint(int index) const { return points_.at(static_cast<std::size_t>(index)); }

    // The point `distance` world units from the start. An empty path gives zero,
    // a path of one point (or of no length) that point.
    [[nodiscard]] Vec3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The same with `time` a share of the length (0 the start, 1 the end).
    [[nodiscard]] Vec3 GetPointAtTime(float time, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The unit direction of travel there (forward along the path, also while
    // Reverse walks it back); +x where the path has no direction.
    [[nodiscard]] Vec3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // The rotation turning an object's right (+x) onto that direction by the
    // shortest arc: for a path in the xy plane, a turn about z.
    [[nodiscard]] Quat GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

private:
    struct Place {
        std::size_t segment = 0;  // from points_[segment] to points_[segment + 1]
        float along = 0.0f;       // 0 to 1 within it
    };
    // `distance` folded into 0..length by the end-of-path rule.
    [[nodiscard]] float Fold(float distance, EndOfPathInstruction end) const;
    [[nodiscard]] Place Locate(float distance, EndOfPathInstruction end) const;

    std::vector<Vec3> points_;
    std::vector<float> distances_;  // along the path to each point; distances_[0] is 0
    bool closed_ = false;
};

}  // namespace engine
