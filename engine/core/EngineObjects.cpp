// Creating objects, moving them between scenes, and finding them by name or path.

#include "engine/core/Engine.h"

#include <unordered_set>

namespace engine {

// Builds game objects, hands them from one scene to another and looks them up. A scene's list owns
// its objects, so a move shifts ownership between lists. CreateObjectIn and NewObject do their
// work with hooks suppressed, and CreateObject starts activation only once the parent is set.
void Engine::CollectSubtree(const GameObject& root, std::vector<const GameObject*>& out) {
    out.push_back(&root);
    for (const Transform* child : root.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}

GameObject& Engine::NewObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform) {
    auto object = std::unique_ptr<GameObject>(new GameObject());
    GameObject& ref = *object;
    ref.Bind(*this, registry_.Register(&ref));
    ref.name_ = std::move(name);
    ref.scene_ = &scene;
    scene.objects_.push_back(std::move(object));
    ++suppressHooks_;  // the transform is attached before the object is live
    // While hooks are suppressed, OnComponentAttached lists the transform in a live scene but
    // leaves awoken_ false, so a later RunActivation still gives it Awake.
    ref.Attach(transform ? std::move(transform) : Component::Make<Transform>());
    --suppressHooks_;
    ref.RefreshActiveInHierarchy(true);
    return ref;
}

GameObject& Engine::CreateObjectIn(Scene& scene, std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    ++suppressHooks_;
    GameObject& object = NewObject(scene, std::move(name), std::move(transform));
    if (parent) object.GetTransform().SetParent(parent, false);
    --suppressHooks_;
    return object;
}

GameObject& Engine::CreateObject(std::string name, Transform* parent) {
    return CreateObject(std::move(name), nullptr, parent);
}

GameObject& Engine::CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    // A child joins its parent's scene, so one made under a persistent object is persistent too.
    Scene& scene = parent ? parent->GetGameObject().GetScene() : *activeScene_;
    GameObject& object = CreateObjectIn(scene, std::move(name), parent, std::move(transform));
    // Inside BuildInto the counter is above zero, so objects a builder creates wait for
    // FinishBuild.
    if (scene.IsLive() && suppressHooks_ == 0) RunActivation(object);
    return object;
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.IsTemplate()) return;
    // MoveToScene changes no parent links, so without this the object would hang under a parent in
    // another scene.
    if (object.GetTransform().GetParent()) object.GetTransform().SetParent(nullptr, true);
    if (&object.GetScene() != persistentScene_.get()) MoveToScene(object, *persistentScene_);
}

void Engine::MoveToScene(GameObject& root, Scene& to) {
    Scene& from = root.GetScene();
    if (&from == &to) return;
    std::vector<const GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::unordered_set<const GameObject*> moving(subtree.begin(), subtree.end());
    // Each pointer is moved into one list or the other, because a moved-from entry would stay
    // behind as null. Both groups keep their order.
    std::vector<std::unique_ptr<GameObject>> kept;
    for (auto& o : from.objects_) {
        if (moving.count(o.get())) {
            o->scene_ = &to;
            to.objects_.push_back(std::move(o));
        } else {
            kept.push_back(std::move(o));
        }
    }
    from.objects_ = std::move(kept);
}

bool Engine::Findable(const Component& c, bool includeInactive) const {
    if (c.destroyPending_) return false;
    return includeInactive || c.GetGameObject().IsActiveInHierarchy();
}

GameObject* Engine::Find(std::string_view nameOrPath) const {
    // A slash anywhere makes it a path: "Cup/Lid" is compared with GetPath, "Cup" with GetName.
    // The first match wins, active scene before persistent.
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (const auto& o : scene->objects_) {
            if (!o->IsActiveInHierarchy() || o->destroyPending_) continue;
            if (isPath ? o->GetPath() == nameOrPath : o->GetName() == nameOrPath) return o.get();
        }
    }
    return nullptr;
}

}  // namespace engine
