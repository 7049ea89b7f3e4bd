#include "engine/physics2d/EdgeCollider2D.h"

#include "engine/core/Transform.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

bool Finite(const b2Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

std::array<std::uint32_t, 4> EdgeCollider2D::Segment::Key() const {
    return {std::bit_cast<std::uint32_t>(ax), std::bit_cast<std::uint32_t>(ay), std::bit_cast<std::uint32_t>(bx),
            std::bit_cast<std::uint32_t>(by)};
}

void EdgeCollider2D::BuildSegments(const ShapeFrame& frame, std::vector<Segment>& out) const {
    // Filtered in the body's frame, which has world units: Box2D asserts on
    // neighbouring vertices closer than its linear slop.
    out.clear();
    constexpr float kMin2 = kMinSegmentLength * kMinSegmentLength;
    const Vec2 o = GetOffset();
    bool started = false;
    b2Vec2 last{0.0f, 0.0f};
    for (const Vec2& p : points) {
        const b2Vec2 q = frame.Map(p + o);
        if (!Finite(q)) continue;
        if (!started) {
            last = q;
            started = true;
            continue;
        }
        if (b2DistanceSquared(q, last) < kMin2) continue;
        out.push_back({last.x, last.y, q.x, q.y, nullptr});
        last = q;
    }
}

b2Fixture* EdgeCollider2D::AddSegment(b2Body& body, const Segment& s, const ShapeFrame& frame) {
    b2EdgeShape shape;
    shape.SetTwoSided({s.ax, s.ay}, {s.bx, s.by});
    shape.m_radius = std::max(b2_polygonRadius, edgeRadius * frame.RadiusScale());
    return AddFixture(body, shape);
}

void EdgeCollider2D::CreateShapes(b2Body& body, const ShapeFrame& frame) {
    BuildSegments(frame, segments_);
    for (Segment& s : segments_) s.fixture = AddSegment(body, s, frame);
    std::erase_if(segments_, [](const Segment& s) { return s.fixture == nullptr; });
}

void EdgeCollider2D::DestroyShapes(b2Body& body) {
    Collider2D::DestroyShapes(body);
    segments_.clear();
}

void EdgeCollider2D::SetPoints(std::span<const Vec2> value) {
    points.assign(value.begin(), value.end());
    if (b2Body* body = CurrentBody()) UpdateSegments(*body);
}

void EdgeCollider2D::Reset() {
    const std::array<Vec2, 2> defaults{Vec2{-0.5f, 0.0f}, Vec2{0.5f, 0.0f}};
    SetPoints(defaults);
}

void EdgeCollider2D::SetEdgeRadius(float value) {
    if (edgeRadius == value) return;
    edgeRadius = value;
    ShapeChanged();
}

void EdgeCollider2D::UpdateSegments(b2Body& body) {
    // Match the wanted segments with the present ones by their exact end
    // points; matched fixtures stay, so their contacts stay.
    const ShapeFrame& frame = CurrentFrame();
    BuildSegments(frame, wanted_);
    auto byKey = [](const std::vector<Segment>& list) {
        return [&list](std::uint32_t x, std::uint32_t y) { return list[x].Key() < list[y].Key(); };
    };
    oldOrder_.resize(segments_.size());
    newOrder_.resize(wanted_.size());
    for (std::uint32_t i = 0; i < oldOrder_.size(); ++i) oldOrder_[i] = i;
    for (std::uint32_t i = 0; i < newOrder_.size(); ++i) newOrder_[i] = i;
    std::sort(oldOrder_.begin(), oldOrder_.end(), byKey(segments_));
    std::sort(newOrder_.begin(), newOrder_.end(), byKey(wanted_));
    for (std::size_t i = 0, j = 0; i < oldOrder_.size() && j < newOrder_.size();) {
        Segment& was = segments_[oldOrder_[i]];
        Segment& now = wanted_[newOrder_[j]];
        if (was.Key() == now.Key()) {
            now.fixture = was.fixture;
            was.fixture = nullptr;
            ++i;
            ++j;
        } else if (was.Key() < now.Key()) {
            ++i;
        } else {
            ++j;
        }
    }

    bool changed = false;
    Bounds2D touched;
    auto note = [&](float x, float y) {
        const b2Vec2 w = body.GetWorldPoint({x, y});
        if (!changed) touched = Bounds2D::Around({w.x, w.y});
        touched.Encapsulate({w.x, w.y});
        changed = true;
    };
    for (const Segment& s : segments_) {
        if (!s.fixture) continue;
        note(s.ax, s.ay);
        note(s.bx, s.by);
        body.DestroyFixture(s.fixture);
    }
    for (Segment& s : wanted_) {
        if (s.fixture) continue;
        s.fixture = AddSegment(body, s, frame);
        note(s.ax, s.ay);
        note(s.bx, s.by);
    }
    std::erase_if(wanted_, [](const Segment& s) { return s.fixture == nullptr; });
    segments_.swap(wanted_);
    fixtures_.clear();
    for (const Segment& s : segments_) fixtures_.push_back(s.fixture);
    FixturesChanged();
    if (changed) WakeAround(touched);
}

Bounds2D EdgeCollider2D::ComputeBounds() const {
    const Transform& t = GetTransform();
    const Vec2 o = GetOffset();
    if (points.empty()) return Bounds2D::Around(t.TransformPoint(Vec3(o)).XY());
    Bounds2D b = Bounds2D::Around(t.TransformPoint(Vec3(points.front() + o)).XY());
    for (const Vec2& p : points) b.Encapsulate(t.TransformPoint(Vec3(p + o)).XY());
    const Vec3 s = t.GetLossyScale();
    b.Expand(std::fabs(edgeRadius) * std::max(std::fabs(s.x), std::fabs(s.y)));
    return b;
}

}  // namespace engine
