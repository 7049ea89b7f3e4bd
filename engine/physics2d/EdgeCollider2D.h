#pragma once
// A polyline, solid from both sides. Each segment is a pair of one-sided
// Box2D edges, one per winding, whose ghost vertices are the neighbouring
// points: a ball rolls over the joints without catching on the next
// segment's end (two-sided edges make it hop there), and the line still
// stops it from above and from below. The two free ends fold their ghost back
// onto the segment, which keeps the end caps round and solid.
// Any number of points may be set; fewer than two make no shape. Points
// closer than a small margin to the previous kept point are skipped, so Box2D
// never sees a degenerate segment. Setting points keeps the fixtures of
// segments that did not change, so a ball rolling on a growing or trimmed
// line keeps its contact; a kept segment whose neighbour changed only gets
// new ghost vertices, in place.

#include "engine/physics2d/Collider2D.h"

#include <box2d/b2_math.h>

#include <array>
#include <span>
#include <vector>

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    // Segments shorter than this (world units) are skipped.
    static constexpr float kMinSegmentLength = 0.02f;

    static void Reflect(TypeBuilder<EdgeCollider2D>& t) {
        t.Inherit<Collider2D>().Field("points", &EdgeCollider2D::points).Field("edgeRadius", &EdgeCollider2D::edgeRadius).NotNegative();
    }

    // The points as set, in the object's local space (before offset and scale).
    [[nodiscard]] const std::vector<Vec2>& GetPoints() const { return points; }
    [[nodiscard]] int GetPointCount() const { return static_cast<int>(points.size()); }
    // Replaces the point list; always succeeds, whatever the count.
    void SetPoints(std::span<const Vec2> value);
    // Back to the default single edge from (-0.5, 0) to (0.5, 0).
    void Reset();
    // Segments that have a shape now (each is two fixtures, one per side).
    [[nodiscard]] int GetEdgeCount() const { return static_cast<int>(segments_.size()); }
    [[nodiscard]] float GetEdgeRadius() const { return edgeRadius; }
    void SetEdgeRadius(float value);

protected:
    void CreateShapes(b2Body& body, const ShapeFrame& frame) override;
    void DestroyShapes(b2Body& body) override;
    [[nodiscard]] Bounds2D ComputeBounds() const override;

private:
    struct Segment {
        b2Vec2 before, a, b, after;  // body-local: ghost, end points, ghost
        b2Fixture* front = nullptr;  // solid on the right of a->b
        b2Fixture* back = nullptr;   // solid on the right of b->a
        [[nodiscard]] std::array<std::uint32_t, 4> Key() const;
        [[nodiscard]] bool HasShape() const { return front != nullptr; }
    };
    // Neighbouring changed segments, whose bounds are woken together.
    struct Run {
        const b2Body& body;
        Bounds2D bounds{};
        bool empty = true;
        void Add(const Segment& s);
        void Flush(const EdgeCollider2D& edge);
    };
    void BuildSegments(const ShapeFrame& frame, std::vector<Segment>& out) const;
    bool AddSegment(b2Body& body, Segment& s, const ShapeFrame& frame);
    // A kept segment whose neighbours changed: only the ghosts move, which
    // touches neither its box in the broad phase nor its contacts.
    static void SetGhosts(const Segment& s);
    void MatchKeptSegments();
    void UpdateSegments(b2Body& body);

    std::vector<Vec2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius = 0.0f;

    std::vector<Segment> segments_;  // in point order
    std::vector<Segment> wanted_;    // scratch for SetPoints
    std::vector<std::uint32_t> oldOrder_, newOrder_;
};

}  // namespace engine
