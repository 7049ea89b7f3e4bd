#pragma once
// A scene object: name, layer, tag, active flag, a transform (always the first
// component) and further components, which it owns.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    ~GameObject() override;

    [[nodiscard]] const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] int GetLayer() const { return layer_; }
    void SetLayer(int layer);
    [[nodiscard]] const std::string& GetTag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    [[nodiscard]] bool IsActiveSelf() const { return activeSelf_; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    // Synchronous: Awake (first time) and OnEnable of every newly active
    // component in the subtree run before this returns; OnDisable likewise.
    void SetActive(bool active);

    [[nodiscard]] Transform& GetTransform() const { return *transform_; }
    [[nodiscard]] Scene& GetScene() const { return *scene_; }
    [[nodiscard]] bool IsTemplate() const;
    [[nodiscard]] bool IsPersistent() const;
    [[nodiscard]] bool IsDestroyPending() const override { return destroyPending_; }
    [[nodiscard]] std::string Describe() const override { return GetPath(); }
    // "Root/Child/Leaf" from the top of its scene.
    [[nodiscard]] std::string GetPath() const;

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        }
    }
    template <class T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const;

    // Adds a component; on an active object its Awake and OnEnable run at once.
    template <class T, class... A>
    T& AddComponent(A&&... args) {
        auto c = Component::Make<T>(std::forward<A>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Every hook (ComponentHooks) that a component ever added to this object overrides;
    // a removed component's stay, so this may say more than is there, never less.
    [[nodiscard]] std::uint8_t HookMask() const { return hooks_; }

private:
    friend class Engine;
    friend class Scene;
    friend class Transform;
    GameObject() = default;
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set once the object is placed in a live scene
    bool destroyPending_ = false;
    Scene* scene_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::uint8_t hooks_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_->Children()) {
        if (T* t = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (Transform* child : transform_->Children()) {
        child->GetGameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->GetParent()) {
        if (T* c = t->GetGameObject().GetComponent<T>()) return c;
    }
    return nullptr;
}

}  // namespace engine
