#include "engine/path/VertexPath.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Uniform Catmull-Rom between p1 and p2 at t in 0..1.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// Shortest arc from +x to the unit vector `to`.
Quat FromRight(Vec3 to) {
    const float dot = to.x;
    if (dot < -0.999999f) return Quat::AngleAxis(180.0f, {0.0f, 0.0f, 1.0f});  // any axis would do; z keeps it flat
    const Vec3 axis = Vec3::Cross({1.0f, 0.0f, 0.0f}, to);
    return Quat{axis.x, axis.y, axis.z, 1.0f + dot}.Normalized();
}

}  // namespace

VertexPath::VertexPath(std::span<const Vec3> points, bool closed) : points_(points.begin(), points.end()), closed_(closed) {
    if (closed_ && points_.size() > 1) points_.push_back(points_.front());
    distances_.reserve(points_.size());
    float along = 0.0f;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) along += Vec3::Distance(points_[i - 1], points_[i]);
        distances_.push_back(along);
    }
}

VertexPath VertexPath::Smooth(std::span<const Vec3> points, bool closed, int resolution) {
    const std::size_t n = points.size();
    if (n < 3) return VertexPath(points, closed);  // two points make a straight line either way
    const int steps = std::max(resolution, 1);
    const std::size_t segments = closed ? n : n - 1;
    // Neighbours past the ends of an open path repeat the end points.
    auto at = [&](std::ptrdiff_t i) {
        const auto count = static_cast<std::ptrdiff_t>(n);
        if (closed) return points[static_cast<std::size_t>(((i % count) + count) % count)];
        return points[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(i, 0, count - 1))];
    };
    std::vector<Vec3> samples;
    samples.reserve(segments * static_cast<std::size_t>(steps) + 1);
    for (std::size_t s = 0; s < segments; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        for (int k = 0; k < steps; ++k)
            samples.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(k) / static_cast<float>(steps)));
    }
    if (!closed) samples.push_back(points[n - 1]);
    return VertexPath(samples, closed);
}

float VertexPath::Fold(float distance, EndOfPathInstruction end) const {
    const float length = GetLength();
    if (!(length > 0.0f)) return 0.0f;
    switch (end) {
        case EndOfPathInstruction::Loop: {
            float d = std::fmod(distance, length);
            if (d < 0.0f) d += length;
            return d >= length ? 0.0f : d;  // the end is the start again
        }
        case EndOfPathInstruction::Reverse: {
            float d = std::fmod(distance, 2.0f * length);
            if (d < 0.0f) d += 2.0f * length;
            return length - std::fabs(d - length);
        }
        case EndOfPathInstruction::Stop: break;
    }
    return std::clamp(distance, 0.0f, length);
}

VertexPath::Place VertexPath::Locate(float distance, EndOfPathInstruction end) const {
    Place place;
    if (points_.size() < 2) return place;
    const float d = Fold(distance, end);
    // The last vertex at or before d, kept off the final vertex so a segment follows it.
    const auto next = std::upper_bound(distances_.begin(), distances_.end(), d);
    place.segment = std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(next - distances_.begin() - 1, 0)),
                             points_.size() - 2);
    const float from = distances_[place.segment];
    const float span = distances_[place.segment + 1] - from;
    place.along = span > 0.0f ? std::clamp((d - from) / span, 0.0f, 1.0f) : 0.0f;
    return place;
}

Vec3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    if (points_.empty()) return {};
    if (points_.size() == 1) return points_.front();
    const Place p = Locate(distance, end);
    return Vec3::Lerp(points_[p.segment], points_[p.segment + 1], p.along);
}

Vec3 VertexPath::GetPointAtTime(float time, EndOfPathInstruction end) const {
    return GetPointAtDistance(time * GetLength(), end);
}

Vec3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    if (!(GetLength() > 0.0f)) return {1.0f, 0.0f, 0.0f};
    Place p = Locate(distance, end);
    // A segment of no length (a repeated point) has no direction: take the next that has one.
    while (p.segment + 2 < points_.size() && points_[p.segment] == points_[p.segment + 1]) ++p.segment;
    const Vec3 d = (points_[p.segment + 1] - points_[p.segment]).Normalized();
    return d.SqrLength() > 0.0f ? d : Vec3{1.0f, 0.0f, 0.0f};
}

Quat VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    return FromRight(GetDirectionAtDistance(distance, end));
}

}  // namespace engine
