/*
 * Grows a stroke point by point and keeps its drawn and solid forms matched. Awake finds the
 * renderer and collider that the other methods use, and SetPosition is the filtered way in for new
 * points. SetPositions skips that filter and touches the renderer alone, so a caller that shortens
 * a line must also shorten Points and then call SetColliderFromPoints.
 */
#include "game/input/Line.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

// Ignores z, so depth never counts towards spacing or length.
float DistanceXY(engine::Vec3 a, engine::Vec3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void Line::Awake() {
    lr = GetComponent<engine::LineRenderer>();
    edgeCollider = GetGameObject().GetComponentInChildren<engine::EdgeCollider2D>(true);
}

// The reader makes the line at the first touch point; bringing the collider's
// transform to the world origin lets the world points in Points serve as its
// local points unchanged.
void Line::Start() {
    if (engine::EdgeCollider2D* collider = edgeCollider.Get()) {
        engine::Transform& placement = collider->GetTransform();
        // For a line made at (3, 2) whose collider sits at the same spot, this gives (0, 0).
        placement.SetPosition(placement.GetPosition() - GetTransform().GetPosition());
    }
}

void Line::OnDisable() {
    if (engine::LineRenderer* renderer = lr.Get()) renderer->SetPositionCount(0);
    if (engine::EdgeCollider2D* collider = edgeCollider.Get()) collider->Reset();
}

bool Line::CanAppend(engine::Vec2 pos) const {
    // The last point is read from the renderer, not from Points, so after a trim the spacing is
    // measured from what is still drawn.
    const int count = lr->GetPositionCount();
    if (count == 0) return true;
    return DistanceXY(pos, lr->GetPosition(count - 1)) > kSpacing;
}

void Line::SetPosition(engine::Vec2 pos) {
    if (!CanAppend(pos)) return;
    Points.push_back(pos);
    engine::LineRenderer& renderer = *lr;
    const int count = renderer.GetPositionCount() + 1;
    // The count grows first so that index count - 1 exists when the point is written.
    renderer.SetPositionCount(count);
    renderer.SetPosition(count - 1, {pos.x, pos.y, 0.0f});
    SetColliderFromPoints();
}

void Line::GetPositionsOnLine(std::span<engine::Vec3> positions) const { lr->GetPositions(positions); }

int Line::GetPositionCount() const { return lr->GetPositionCount(); }

void Line::SetPositions(std::span<const engine::Vec3> posArray) {
    engine::LineRenderer& renderer = *lr;
    renderer.SetPositionCount(0);
    renderer.SetPositions(posArray);
}

// The first n positions span n - 1 segments: for (0,0), (1,0), (1,2), (5,2) and numbers = 3 the
// result is 1 + 2 = 3. Fewer than two positions give 0. This matches a trim that drops k - 1
// points and starts the line again at point k - 1.
float Line::CalculateLength(int numbers) const {
    const engine::LineRenderer& renderer = *lr;
    const int count = std::clamp(numbers, 0, renderer.GetPositionCount());
    float length = 0.0f;
    for (int i = 0; i + 1 < count; ++i) length += DistanceXY(renderer.GetPosition(i), renderer.GetPosition(i + 1));
    return length;
}

void Line::SetColliderFromPoints() {
    if (engine::EdgeCollider2D* collider = edgeCollider.Get()) collider->SetPoints(Points);
}
