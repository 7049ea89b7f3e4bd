/*
 * Answers root and path queries by scanning the scene's flat object list, where an object without
 * a parent transform is a root. Levels below the root are left to Transform::Find.
 */
#include "engine/core/Scene.h"

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, SceneKind kind, std::string name, int buildIndex)
    : engine_(&engine), kind_(kind), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
        if (!o->GetTransform().GetParent()) roots.push_back(o.get());
    }
    return roots;
}

GameObject* Scene::FindByPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // "A/B/C" splits into root "A" and rest "B/C"; without a slash the whole path is the root
    // name.
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->GetTransform().GetParent() || o->GetName() != rootName) continue;
        if (slash == std::string_view::npos) return o.get();
        // Roots may share a name, so a miss under one moves on to the next.
        if (Transform* t = o->GetTransform().Find(path.substr(slash + 1))) return &t->GetGameObject();
    }
    return nullptr;
}

}  // namespace engine
