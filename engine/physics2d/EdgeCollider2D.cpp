#include "engine/physics2d/EdgeCollider2D.h"

#include "engine/core/Compat.h"
#include "engine/core/Transform.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

namespace {

bool Finite(const b2Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Finite(const Vec2& v) { return std::isfinite(v.x) && std::isfinite(v.y); }
bool Same(const b2Vec2& p, const b2Vec2& q) { return p.x == q.x && p.y == q.y; }

void SetEdge(b2Fixture& fixture, const b2Vec2& v0, const b2Vec2& v1, const b2Vec2& v2, const b2Vec2& v3) {
    // Only ghosts change here: the end points, and so the box and the mass, stay.
    static_cast<b2EdgeShape*>(fixture.GetShape())->SetOneSided(v0, v1, v2, v3);
}

}  // namespace

std::array<std::uint32_t, 4> EdgeCollider2D::Segment::Key() const {
    return {std::bit_cast<std::uint32_t>(a.x), std::bit_cast<std::uint32_t>(a.y), std::bit_cast<std::uint32_t>(b.x),
            std::bit_cast<std::uint32_t>(b.y)};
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
        if (started && b2DistanceSquared(q, last) < kMin2) continue;
        if (started) out.push_back({last, last, q, q});
        last = q;
        started = true;
    }
    // Ghosts: the neighbouring points; a free end folds back onto its own
    // segment, so the cap there stays solid; a closed loop wraps around.
    const std::size_t n = out.size();
    const bool closed = n >= 3 && Same(out.front().a, out.back().b);
    for (std::size_t i = 0; i < n; ++i) {
        Segment& s = out[i];
        s.before = i > 0 ? out[i - 1].a : closed ? out[n - 1].a : s.b;
        s.after = i + 1 < n ? out[i + 1].b : closed ? out[0].b : s.a;
    }
}

bool EdgeCollider2D::AddSegment(b2Body& body, Segment& s, const ShapeFrame& frame) {
    b2EdgeShape shape;
    shape.m_radius = std::max(b2_polygonRadius, edgeRadius * frame.RadiusScale());
    shape.SetOneSided(s.before, s.a, s.b, s.after);
    s.front = AddFixture(body, shape);
    shape.SetOneSided(s.after, s.b, s.a, s.before);
    s.back = s.front ? AddFixture(body, shape) : nullptr;
    if (s.front && !s.back) {
        // The world refused the second fixture (it is locked): keep neither.
        body.DestroyFixture(s.front);
        std::erase(fixtures_, s.front);
        s.front = nullptr;
    }
    return s.HasShape();
}

void EdgeCollider2D::SetGhosts(const Segment& s) {
    SetEdge(*s.front, s.before, s.a, s.b, s.after);
    SetEdge(*s.back, s.after, s.b, s.a, s.before);
}

void EdgeCollider2D::CreateShapes(b2Body& body, const ShapeFrame& frame) {
    BuildSegments(frame, segments_);
    for (Segment& s : segments_) AddSegment(body, s, frame);
    std::erase_if(segments_, [](const Segment& s) { return !s.HasShape(); });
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

void EdgeCollider2D::MatchKeptSegments() {
    // Match the wanted segments with the present ones by their exact end
    // points; a matched segment hands its fixtures over, so its contacts stay.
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
            std::swap(now.front, was.front);
            std::swap(now.back, was.back);
            if (!Same(now.before, was.before) || !Same(now.after, was.after)) SetGhosts(now);
            ++i;
            ++j;
        } else if (was.Key() < now.Key()) {
            ++i;
        } else {
            ++j;
        }
    }
}

void EdgeCollider2D::UpdateSegments(b2Body& body) {
    BuildSegments(CurrentFrame(), wanted_);
    MatchKeptSegments();

    // Wake around each run of neighbouring changed segments, not around all of
    // them at once: a stroke trimmed at its start and grown at its end would
    // otherwise wake every ball resting anywhere along it.
    Run run{body};
    for (const Segment& s : segments_) {
        if (!s.HasShape()) {  // kept: handed over to wanted_
            run.Flush(*this);
            continue;
        }
        run.Add(s);
        body.DestroyFixture(s.front);
        body.DestroyFixture(s.back);
    }
    run.Flush(*this);
    for (Segment& s : wanted_) {
        if (s.HasShape() || !AddSegment(body, s, CurrentFrame())) {
            run.Flush(*this);
            continue;
        }
        run.Add(s);
    }
    run.Flush(*this);
    std::erase_if(wanted_, [](const Segment& s) { return !s.HasShape(); });
    segments_.swap(wanted_);
    fixtures_.clear();
    for (const Segment& s : segments_) {
        fixtures_.push_back(s.front);
        fixtures_.push_back(s.back);
    }
    FixturesChanged();
}

void EdgeCollider2D::Run::Add(const Segment& s) {
    for (const b2Vec2& local : {s.a, s.b}) {
        const b2Vec2 w = body.GetWorldPoint(local);
        if (empty) bounds = Bounds2D::Around({w.x, w.y});
        bounds.Encapsulate({w.x, w.y});
        empty = false;
    }
}

void EdgeCollider2D::Run::Flush(const EdgeCollider2D& edge) {
    if (!empty) edge.WakeAround(bounds);
    empty = true;
}

Bounds2D EdgeCollider2D::ComputeBounds() const {
    const Transform& t = GetTransform();
    const Vec2 o = GetOffset();
    auto world = [&](Vec2 p) { return t.TransformPoint(Vec3(p + o)).XY(); };
    const auto first = std::find_if(points.begin(), points.end(), [](const Vec2& p) { return Finite(p); });
    if (first == points.end()) return Bounds2D::Around(world({}));
    Bounds2D b = Bounds2D::Around(world(*first));
    for (auto p = first; p != points.end(); ++p)
        if (Finite(*p)) b.Encapsulate(world(*p));
    const Vec3 s = t.GetLossyScale();
    b.Expand(std::fabs(edgeRadius) * std::max(std::fabs(s.x), std::fabs(s.y)));
    return b;
}

}  // namespace engine
