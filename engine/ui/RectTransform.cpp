#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

#include <cmath>

namespace engine {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 LerpVec(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
float& Along(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Logical pixels within which a reparented element counts as not moved.
constexpr float kSamePlace = 1e-3f;

}  // namespace

RectTransform* RectTransform::GetParentRect() const { return dynamic_cast<RectTransform*>(GetParent()); }

Rect RectTransform::GetRect() const {
    const RectTransform* parent = GetParentRect();
    const Vec2 parentSize = parent ? parent->GetRect().Size() : Vec2{};
    const Vec2 size = Mul(parentSize, anchorMax - anchorMin) + sizeDelta;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = GetParentRect();
    if (!parent) return {};
    const Rect p = parent->GetRect();
    return p.Min() + Mul(p.Size(), LerpVec(anchorMin, anchorMax, pivot));
}

void RectTransform::PushLocal() {
    const Vec3 current = GetLocalPosition();
    const Vec2 local = AnchorReference() + anchoredPosition;
    synced_ = true;
    syncedParent_ = GetParent();
    syncedLocal_ = local;
    if (current.x != local.x || current.y != local.y) {
        writing_ = true;
        SetLocalPosition({local.x, local.y, current.z});
        writing_ = false;
    }
    syncedWorld_ = GetPosition();
}

void RectTransform::RefreshChildren() {
    for (Transform* child : Children())
        if (auto* rt = dynamic_cast<RectTransform*>(child)) rt->Refresh();
}

void RectTransform::Refresh() {
    PushLocal();
    RefreshChildren();
}

void RectTransform::Awake() {
    if (!synced_) Refresh();
}

void RectTransform::OnPlacementChanged() {
    if (writing_) return;
    const Vec3 local3 = GetLocalPosition();
    const Vec2 local{local3.x, local3.y};
    const Vec3 world = GetPosition();
    const bool parentChanged = GetParent() != syncedParent_;
    const bool localChanged = !synced_ || local != syncedLocal_;
    if (!parentChanged && !localChanged) {  // an ancestor moved: nothing of ours changed
        syncedWorld_ = world;
        return;
    }
    // Under a new parent whose pivot lies where the old one's did, keeping the
    // world position leaves the local values as they were too: the place stayed.
    const bool placeStayed = synced_ && Vec3::Distance(world, syncedWorld_) <= kSamePlace;
    if (parentChanged && (!synced_ || !localChanged) && !placeStayed) {
        // Placed under a new parent keeping its local values (a copy, or a
        // reparent that does not keep the world position): the anchored values stand.
        Refresh();
        return;
    }
    // The position itself was written, or kept through a reparent: the anchored position follows it.
    anchoredPosition = local - AnchorReference();
    synced_ = true;
    syncedParent_ = GetParent();
    syncedLocal_ = local;
    syncedWorld_ = world;
    RefreshChildren();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    anchorMin = v;
    Refresh();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    anchorMax = v;
    Refresh();
}

void RectTransform::SetPivot(Vec2 v) {
    pivot = v;
    Refresh();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition = v;
    PushLocal();  // the size is unchanged, so the children keep their local places
}

Vec3 RectTransform::GetAnchoredPosition3D() const {
    return {anchoredPosition.x, anchoredPosition.y, GetLocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vec3 v) {
    anchoredPosition = {v.x, v.y};
    const Vec3 current = GetLocalPosition();
    if (current.z != v.z) {
        writing_ = true;
        SetLocalPosition({current.x, current.y, v.z});
        writing_ = false;
    }
    PushLocal();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    sizeDelta = v;
    Refresh();
}

Vec2 RectTransform::GetOffsetMin() const { return anchoredPosition - Mul(sizeDelta, pivot); }

Vec2 RectTransform::GetOffsetMax() const { return anchoredPosition + Mul(sizeDelta, Vec2{1.0f, 1.0f} - pivot); }

void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 offset = v - GetOffsetMin();
    sizeDelta -= offset;
    anchoredPosition += Mul(offset, Vec2{1.0f, 1.0f} - pivot);
    Refresh();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 offset = v - GetOffsetMax();
    sizeDelta += offset;
    anchoredPosition += Mul(offset, pivot);
    Refresh();
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = GetRect();
    return {TransformPoint({r.x, r.y, 0.0f}), TransformPoint({r.x, r.y + r.height, 0.0f}),
            TransformPoint({r.x + r.width, r.y + r.height, 0.0f}), TransformPoint({r.x + r.width, r.y, 0.0f})};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = GetParentRect();
    const Vec2 parentSize = parent ? parent->GetRect().Size() : Vec2{};
    Along(sizeDelta, a) = size - Along(parentSize, a) * (Along(anchorMax, a) - Along(anchorMin, a));
    Refresh();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool farEdge = edge == Edge::Top || edge == Edge::Right;
    const float anchor = farEdge ? 1.0f : 0.0f;
    Along(anchorMin, a) = anchor;
    Along(anchorMax, a) = anchor;
    Along(sizeDelta, a) = size;
    const float p = Along(pivot, a);
    Along(anchoredPosition, a) = farEdge ? -inset - size * (1.0f - p) : inset + size * p;
    Refresh();
}

bool RectTransform::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera, Vec3& worldPoint) {
    worldPoint = {};
    const Vec3 planePoint = rect.GetPosition();
    const Vec3 normal = rect.GetRotation() * Vec3{0.0f, 0.0f, 1.0f};
    Ray ray;
    if (camera) {
        ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    } else {
        // A screen canvas: the screen point is a world point; look along +z from in front of the plane.
        ray.origin = {screenPoint.x, screenPoint.y, planePoint.z - 1.0f};
        ray.direction = {0.0f, 0.0f, 1.0f};
    }
    const float denom = Vec3::Dot(normal, ray.direction);
    if (std::fabs(denom) < 1e-6f) return false;
    const float distance = Vec3::Dot(normal, planePoint - ray.origin) / denom;
    if (distance < 0.0f) return false;  // the plane lies behind the camera
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera, Vec2& localPoint) {
    localPoint = {};
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vec3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera) {
    // A rectangle scaled to nothing (a button shrunk away) covers no point; its
    // inverse transform would otherwise fold every point onto its centre.
    const Vec3 scale = rect.GetLossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return false;
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.GetRect().Contains(local);
}

}  // namespace engine
