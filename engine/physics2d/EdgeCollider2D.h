#pragma once
// A polyline, solid from both sides: one two-sided Box2D edge per segment
// (Box2D chains collide from one side only). Any number of points may be
// set; fewer than two make no shape. Points closer than a small margin to the
// previous kept point are skipped, so Box2D never sees a degenerate segment.
// Setting points keeps the fixtures of segments that did not change, so a
// ball rolling on a growing or trimmed line keeps its contact.

#include "engine/physics2d/Collider2D.h"

#include <array>
#include <span>
#include <vector>

struct b2Vec2;

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    // Segments shorter than this (world units) are skipped.
    static constexpr float kMinSegmentLength = 0.02f;

    static void Reflect(TypeBuilder<EdgeCollider2D>& t) {
        t.Inherit<Collider2D>().Field("points", &EdgeCollider2D::points).Field("edgeRadius", &EdgeCollider2D::edgeRadius);
    }

    // The points as set, in the object's local space (before offset and scale).
    [[nodiscard]] const std::vector<Vec2>& GetPoints() const { return points; }
    [[nodiscard]] int GetPointCount() const { return static_cast<int>(points.size()); }
    // Replaces the point list; always succeeds, whatever the count.
    void SetPoints(std::span<const Vec2> value);
    // Back to the default single edge from (-0.5, 0) to (0.5, 0).
    void Reset();
    // Segments that have a shape now.
    [[nodiscard]] int GetEdgeCount() const { return static_cast<int>(segments_.size()); }
    [[nodiscard]] float GetEdgeRadius() const { return edgeRadius; }
    void SetEdgeRadius(float value);

protected:
    void CreateShapes(b2Body& body, const ShapeFrame& frame) override;
    void DestroyShapes(b2Body& body) override;
    [[nodiscard]] Bounds2D ComputeBounds() const override;

private:
    struct Segment {
        float ax, ay, bx, by;  // body-local end points
        b2Fixture* fixture;
        [[nodiscard]] std::array<std::uint32_t, 4> Key() const;
    };
    void BuildSegments(const ShapeFrame& frame, std::vector<Segment>& out) const;
    b2Fixture* AddSegment(b2Body& body, const Segment& s, const ShapeFrame& frame);
    void UpdateSegments(b2Body& body);

    std::vector<Vec2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius = 0.0f;

    std::vector<Segment> segments_;  // one per fixture, in point order
    std::vector<Segment> wanted_;    // scratch for SetPoints
    std::vector<std::uint32_t> oldOrder_, newOrder_;
};

}  // namespace engine
