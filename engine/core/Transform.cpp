/*
 * Stores placement as local position, rotation and scale, and works out world values by recursing
 * through the parents on each read, so nothing cached can go stale. World setters convert their
 * input through the parent's current world values, write the locals and then call NotifyChanged,
 * which reaches listeners, the virtual hook and the whole subtree. SetParent also keeps the
 * parent's child list, the object's scene and its active state in step, and may run activation
 * hooks at its end.
 */
#include "engine/core/Transform.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

namespace {
// A scale of nearly zero inverts to 0 instead of infinity, so an axis flattened by a parent gives
// finite local values.
float SafeInverse(float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; }
}  // namespace

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    NotifyChanged();
}

void Transform::SetLocalRotation(Quat q) {
    localRotation_ = q.Normalized();
    NotifyChanged();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    NotifyChanged();
}

Vec3 Transform::GetPosition() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

Quat Transform::GetRotation() const { return parent_ ? parent_->GetRotation() * localRotation_ : localRotation_; }

// Multiplies scales per axis and ignores the rotations between levels, so skew from a rotated
// child under an unevenly scaled parent is not represented. A parent at (2, 1, 1) and a child at
// (3, 1, 1) give (6, 1, 1).
Vec3 Transform::GetLossyScale() const {
    return parent_ ? Vec3::Scale(parent_->GetLossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return GetPosition() + GetRotation() * Vec3::Scale(GetLossyScale(), local);
}

// Undoes TransformPoint in reverse order: translation, rotation, then scale. With position (1, 0,
// 0), no rotation and scale 2, world (5, 0, 0) becomes (2, 0, 0). An axis with zero scale comes
// back as 0, so it does not round-trip.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 s = GetLossyScale();
    Vec3 unrotated = GetRotation().Inverse() * (world - GetPosition());
    return {unrotated.x * SafeInverse(s.x), unrotated.y * SafeInverse(s.y), unrotated.z * SafeInverse(s.z)};
}

void Transform::SetPosition(Vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    NotifyChanged();
}

void Transform::SetRotation(Quat world) {
    localRotation_ = (parent_ ? parent_->GetRotation().Inverse() * world : world).Normalized();
    NotifyChanged();
}

// Writes both values before the single notification, so no listener sees the new position with the
// old rotation.
void Transform::SetPositionAndRotation(Vec3 world, Quat rotation) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    localRotation_ = (parent_ ? parent_->GetRotation().Inverse() * rotation : rotation).Normalized();
    NotifyChanged();
}

// Only `except` is skipped, here and on all descendants; other listeners are still told.
void Transform::SetWorldSilently(Vec3 world, Quat rotation, const Component* except) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    localRotation_ = (parent_ ? parent_->GetRotation().Inverse() * rotation : rotation).Normalized();
    NotifyChanged(except);
}

// A transform counts as a child of itself, which SetParent relies on to refuse parenting an object
// to itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

// Changes the links only: local values stay as they are and nobody is notified, so the caller must
// do both.
void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        log::Errorf("{} cannot be parented under its own child {}", GetGameObject().GetPath(),
                    parent->GetGameObject().GetPath());
        return;
    }
    // Read the world placement before the links change, because these getters go through parent_.
    const Vec3 worldPos = GetPosition();
    const Quat worldRot = GetRotation();
    const Vec3 worldScale = GetLossyScale();

    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    }
    GameObject& object = GetGameObject();
    Engine& engine = GetEngine();
    if (parent && &parent->GetGameObject().GetScene() != &object.GetScene()) {
        engine.MoveToScene(object, parent->GetGameObject().GetScene());
    }
    if (worldPositionStays) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = (parent_ ? parent_->GetRotation().Inverse() * worldRot : worldRot).Normalized();
        const Vec3 ps = parent_ ? parent_->GetLossyScale() : Vec3{1, 1, 1};
        // Divides the old world scale by the new parent's: 6 under a parent of scale 2 becomes a
        // local 3.
        localScale_ = {worldScale.x * SafeInverse(ps.x), worldScale.y * SafeInverse(ps.y), worldScale.z * SafeInverse(ps.z)};
    }
    // The old state must be taken before the refresh, since the comparison below decides which
    // hooks run. Hooks come last, when links, scene and placement are already final.
    const bool wasActive = object.IsActiveInHierarchy();
    object.RefreshActiveInHierarchy(parent_ ? parent_->GetGameObject().IsActiveInHierarchy() : true);
    NotifyChanged();
    if (!object.GetScene().IsLive() || engine.HooksSuppressed()) return;
    if (!wasActive && object.IsActiveInHierarchy()) engine.RunActivation(object);
    if (wasActive && !object.IsActiveInHierarchy()) engine.RunDeactivation(object);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The index counts positions after this transform is taken out: moving A to 1 in [A, B, C] gives
// [B, A, C]. Clamping lets SetAsLastSibling pass a huge index.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(s.size())));
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
}

// Takes one path segment per pass and follows the first child of that name without backtracking,
// so "A/B" fails if only a second A holds B. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : at->children_) {
            if (c->GetGameObject().GetName() == name) {
                next = c;
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

bool Transform::IsInMotion() const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t->motions_ > 0) return true;
    return false;
}

void Transform::AddListener(Component& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void Transform::RemoveListener(Component& listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

// Tells this transform's listeners first, then its own hook, then each child's subtree, at a cost
// that grows with the subtree.
void Transform::NotifyChanged(const Component* except) {
    // Backwards, so a listener that removes itself while told skips nobody.
    for (std::size_t i = listeners_.size(); i-- > 0;) {
        // The bound is checked again because a callback may have removed several listeners.
        if (i < listeners_.size() && listeners_[i] != except) listeners_[i]->OnTransformChanged();
    }
    OnPlacementChanged();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyChanged(except);
}

}  // namespace engine
