#pragma once
// One drawn stroke: its accepted points, the renderer that shows them and the
// edge collider that makes them solid. The line decides one thing itself: a
// point is taken only when it lies more than kSpacing from the last one.
//
// Accepting a point keeps the three in step: Points, the renderer's positions
// (world, z = 0) and the collider's point list. SetPositions (the trimming)
// replaces the renderer's positions alone; the collider then keeps its old
// points until SetColliderFromPoints or the next accepted point.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"

#include <span>
#include <vector>

class Line : public engine::Component {
public:
    // World units in the xy plane: a point at this distance from the last one or nearer is dropped.
    static constexpr float kSpacing = 0.15f;

    static void Reflect(engine::TypeBuilder<Line>& t) {
        t.Field("Points", &Line::Points).Field("lr", &Line::lr).Field("edgeCollider", &Line::edgeCollider);
    }

    // The accepted points in drawing order, world coordinates; the collider is built from them.
    std::vector<engine::Vec2> Points;

    // Offers a point; it is accepted, or dropped when too near the last one.
    void SetPosition(engine::Vec2 pos);
    // Copies the renderer's positions in order into `positions` (sized by the caller).
    void GetPositionsOnLine(std::span<engine::Vec3> positions) const;
    [[nodiscard]] int GetPositionCount() const;
    // Makes `posArray` the renderer's whole list; Points and the collider stay as they are.
    void SetPositions(std::span<const engine::Vec3> posArray);
    // Length of the polyline through the renderer's first `numbers` positions (clamped).
    [[nodiscard]] float CalculateLength(int numbers) const;
    // Gives the collider the current Points at once (after a trim).
    void SetColliderFromPoints();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    [[nodiscard]] bool CanAppend(engine::Vec2 pos) const;

    engine::Handle<engine::LineRenderer> lr;
    engine::Handle<engine::EdgeCollider2D> edgeCollider;
};
