#pragma once
// Placement of a scene object: local position, rotation and scale; world
// values are derived through the parent chain. Positions are 3D (depth is used).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {

class Transform : public Component {
public:
    [[nodiscard]] Vec3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    [[nodiscard]] Quat GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q);
    [[nodiscard]] Vec3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    [[nodiscard]] Vec3 GetPosition() const;
    void SetPosition(Vec3 world);
    [[nodiscard]] Quat GetRotation() const;
    void SetRotation(Quat world);
    [[nodiscard]] Vec3 GetLossyScale() const;

    [[nodiscard]] Vec3 GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }
    [[nodiscard]] Vec3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }

    void SetPositionAndRotation(Vec3 world, Quat rotation);
    void Translate(Vec3 delta) { SetPosition(GetPosition() + delta); }

    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;
    [[nodiscard]] Vec3 Up() const { return GetRotation() * Vec3{0, 1, 0}; }
    [[nodiscard]] Vec3 Right() const { return GetRotation() * Vec3{1, 0, 0}; }

    // Hierarchy. With worldPositionStays the world placement is kept and the
    // local values recomputed against the new parent.
    [[nodiscard]] Transform* GetParent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    [[nodiscard]] const std::vector<Transform*>& Children() const { return children_; }
    [[nodiscard]] int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    [[nodiscard]] Transform* Find(std::string_view relativePath) const;  // "A/B" below this
    [[nodiscard]] bool IsChildOf(const Transform& other) const;

    // Components told of every change of this transform's world placement (or an ancestor's).
    void AddListener(Component& listener);
    void RemoveListener(Component& listener);
    // For physics write-back: change the local placement without telling `except`.
    void SetWorldSilently(Vec3 world, Quat rotation, const Component* except);

    // Writes made while a Motion lives on this transform (a tween's) are motion
    // over time, not jumps: a kinematic body under it is driven there with a
    // velocity and carries what rests on it. Listeners ask IsInMotion().
    class Motion {
    public:
        explicit Motion(Transform& t) : t_(t) { ++t_.motions_; }
        ~Motion() { --t_.motions_; }
        Motion(const Motion&) = delete;
        Motion& operator=(const Motion&) = delete;

    private:
        Transform& t_;
    };
    // Whether this transform or an ancestor is being written by a Motion now.
    [[nodiscard]] bool IsInMotion() const;

protected:
    // Called after any placement change of this transform or an ancestor.
    virtual void OnPlacementChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    void NotifyChanged(const Component* except = nullptr);
    void DetachFromParent();

    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<Component*> listeners_;
    int motions_ = 0;
};

}  // namespace engine
