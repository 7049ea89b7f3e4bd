// Component hooks: enabling, disabling and running a subtree's activation, with a
// hook's failure logged in one line.

#include "engine/core/Engine.h"

#include "engine/core/Log.h"

namespace engine {

void Engine::LogHookFailure(Component& c, const char* hook, const char* what) {
    log::Errorf("{} of {}: {}", hook, c.Describe(), what);
}

void Engine::Enable(Component& c) {
    if (c.isEnabledNow_ || !c.enabled_ || c.IsDestroyPending()) return;
    c.isEnabledNow_ = true;
    if (!c.enabledOnce_) {
        c.enabledOnce_ = true;
        c.enabledFrame_ = time_.frameCount;
        if (!c.inStartQueue_) {
            c.inStartQueue_ = true;
            startQueue_.push_back(&c);
        }
    }
    GuardHook(c, "OnEnable", [&] { c.OnEnable(); });
}

void Engine::Disable(Component& c) {
    if (!c.isEnabledNow_) return;
    c.isEnabledNow_ = false;
    GuardHook(c, "OnDisable", [&] { c.OnDisable(); });
    c.listening_.clear();  // what it listened to while enabled ends with it
}

void Engine::OnComponentAttached(Component& c) {
    GameObject& object = c.GetGameObject();
    if (!object.GetScene().IsLive()) return;
    live_.push_back(&c);
    byType_.Add(c);
    if (c.frameHooks_ & kUpdateHook) updaters_.push_back(&c);
    if (c.frameHooks_ & kFixedUpdateHook) fixedUpdaters_.push_back(&c);
    if (suppressHooks_ > 0 || !object.IsActiveInHierarchy() || object.IsDestroyPending()) return;
    c.awoken_ = true;
    GuardHook(c, "Awake", [&] { c.Awake(); });
    if (object.IsActiveInHierarchy()) Enable(c);
}

void Engine::RunActivation(GameObject& root) {
    // Depth first, in file order: each object's components get Awake (once)
    // then OnEnable, re-checking activity since any hook may change it.
    if (!root.IsActiveInHierarchy() || root.IsDestroyPending()) return;
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        if (!root.IsActiveInHierarchy()) return;
        if (c.destroyPending_) continue;
        if (!c.awoken_) {
            c.awoken_ = true;
            GuardHook(c, "Awake", [&] { c.Awake(); });
        }
        if (root.IsActiveInHierarchy()) Enable(c);
    }
    const std::vector<Transform*> children = root.GetTransform().Children();
    for (Transform* child : children) {
        if (child->GetParent() == &root.GetTransform()) RunActivation(child->GetGameObject());
    }
}

void Engine::NotifyFieldsLoaded(GameObject& root) {
    for (std::size_t i = 0; i < root.components_.size(); ++i) root.components_[i]->OnFieldsLoaded();
    const std::vector<Transform*> children = root.GetTransform().Children();
    for (Transform* child : children) NotifyFieldsLoaded(child->GetGameObject());
}

void Engine::RunDeactivation(GameObject& root) {
    if (root.IsActiveInHierarchy()) return;
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        Component& c = *root.components_[i];
        routines_.StopAll(c);  // a routine ends when its object is deactivated
        Disable(c);
    }
    const std::vector<Transform*> children = root.GetTransform().Children();
    for (Transform* child : children) RunDeactivation(child->GetGameObject());
}

}  // namespace engine
