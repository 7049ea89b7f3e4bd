/*
 * Keeps an object's active state, layer and component list in step with the engine. An attached
 * component is bound and registered before it joins the list, and the engine is told last. A
 * changed active flag first spreads down the transform tree, and only then do hooks run, so they
 * see settled flags.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

GameObject::~GameObject() = default;

bool GameObject::IsTemplate() const { return scene_ && scene_->GetKind() == SceneKind::Templates; }

bool GameObject::IsPersistent() const { return scene_ && scene_->GetKind() == SceneKind::Persistent; }

std::string GameObject::GetPath() const {
    std::string path = name_;
    for (const Transform* t = transform_ ? transform_->GetParent() : nullptr; t; t = t->GetParent()) {
        path = t->GetGameObject().GetName() + "/" + path;
    }
    return path;
}

void GameObject::SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    // Indexing still works if a callback adds a component and the list reallocates.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnLayerChanged();
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (Transform* child : transform_->Children()) child->GetGameObject().RefreshActiveInHierarchy(activeInHierarchy_);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Read before the refresh overwrites it. Under an inactive parent both values are false, so no
    // hook runs.
    const bool wasActive = activeInHierarchy_;
    const Transform* parent = transform_->GetParent();
    RefreshActiveInHierarchy(parent ? parent->GetGameObject().IsActiveInHierarchy() : true);
    Engine& engine = GetEngine();
    if (!scene_->IsLive() || engine.HooksSuppressed()) return;
    if (!wasActive && activeInHierarchy_) engine.RunActivation(*this);
    if (wasActive && !activeInHierarchy_) engine.RunDeactivation(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    Engine& engine = GetEngine();
    c.Bind(engine, engine.GetRegistry().Register(&c));
    c.creationOrder_ = engine.NextCreationOrder();
    // The first transform attached stays the object's transform; a later one is only listed.
    if (!transform_) {
        if (auto* t = dynamic_cast<Transform*>(&c)) transform_ = t;
    }
    hooks_ |= c.FrameHooks();
    components_.push_back(std::move(component));
    engine.OnComponentAttached(c);
    return c;
}

}  // namespace engine
