// Destruction: requests, the end-of-frame sweep, emptying scenes and the teardown.
// Nothing is freed while a pass walks the objects; hooks may destroy or create more.

#include "engine/core/Engine.h"

#include "engine/core/Log.h"

#include <unordered_set>

namespace engine {

void Engine::DestroyEverything() {
    inFrame_ = true;  // a closing hook's LoadSceneNow must not free what this walks
    routines_.Clear();
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) EmptyScene(*scene);
    DiscardObjects(*templateScene_);
    live_.clear();
    byType_.Clear();
    updaters_.clear();
    fixedUpdaters_.clear();
    startQueue_.clear();
}

void Engine::Destroy(Object& target) {
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        if (object->destroyPending_) return;
        if (object->IsTemplate()) {
            log::Errorf("Template {} cannot be destroyed", object->GetPath());
            return;
        }
        std::vector<const GameObject*> subtree;
        CollectSubtree(*object, subtree);
        for (const GameObject* o : subtree) {
            auto* m = const_cast<GameObject*>(o);
            m->destroyPending_ = true;
            for (auto& c : m->components_) c->destroyPending_ = true;
        }
        // Colliders and the like leave their worlds at once.
        for (const GameObject* o : subtree)
            for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->OnDestroyRequested();
        for (const GameObject* o : subtree) destroyObjects_.emplace_back(const_cast<GameObject*>(o));
        return;
    }
    auto* component = dynamic_cast<Component*>(&target);
    if (!component || component->destroyPending_) return;
    if (component == &component->GetGameObject().GetTransform()) {
        log::Errorf("The transform of {} cannot be destroyed on its own", component->GetGameObject().GetPath());
        return;
    }
    component->destroyPending_ = true;
    component->OnDestroyRequested();
    destroyComponents_.emplace_back(component);
}

namespace {

// Adds `object` and everything under it that is not in `seen` yet, parents before children.
void CollectUnseen(GameObject& object, std::unordered_set<const GameObject*>& seen, std::vector<GameObject*>& out) {
    if (seen.insert(&object).second) out.push_back(&object);
    for (Transform* child : object.GetTransform().Children()) CollectUnseen(child->GetGameObject(), seen, out);
}

}  // namespace

void Engine::DestroyNow(std::vector<GameObject*> roots, std::vector<Component*> components, bool runHooks) {
    // Everything under the roots dies, depth first. The disable and destroy hooks
    // may create, move or add to objects under a dying one: those join it and get
    // their hooks in a further round, so nothing is left pointing at freed memory.
    std::vector<GameObject*> objects;
    std::unordered_set<const GameObject*> dying;
    std::vector<Component*> all;
    std::unordered_set<const Component*> gathered;
    std::vector<Component*> fresh;
    for (bool first = true;; first = false) {
        const std::size_t known = objects.size();
        if (first)
            for (GameObject* r : roots) CollectUnseen(*r, dying, objects);
        for (std::size_t i = 0; i < known; ++i)
            for (Transform* child : objects[i]->GetTransform().Children())
                if (!dying.count(&child->GetGameObject())) CollectUnseen(child->GetGameObject(), dying, objects);
        fresh.clear();
        for (const GameObject* o : objects)
            for (const auto& c : o->components_)
                if (gathered.insert(c.get()).second) fresh.push_back(c.get());
        if (first)
            for (Component* c : components)
                if (gathered.insert(c).second) fresh.push_back(c);
        if (fresh.empty()) break;

        for (GameObject* o : objects) o->destroyPending_ = true;
        for (Component* c : fresh) c->destroyPending_ = true;
        all.insert(all.end(), fresh.begin(), fresh.end());
        if (!runHooks) continue;
        for (Component* c : fresh) Disable(*c);
        for (Component* c : fresh)
            if (c->awoken_) GuardHook(*c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    for (Component* c : all) {
        routines_.StopAll(*c);
        registry_.Unregister(c->Id(), c->Describe());
    }
    for (const GameObject* o : objects) registry_.Unregister(o->Id(), o->GetPath());
    ForgetComponents(all);

    // Remove single components from their objects.
    for (Component* c : components) {
        GameObject& owner = c->GetGameObject();
        owner.GetTransform().RemoveListener(*c);
        std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
    }
    // Detach from surviving parents (roots, and children a hook moved out), then free.
    for (GameObject* o : objects) {
        const Transform* parent = o->GetTransform().GetParent();
        if (parent && !dying.count(&parent->GetGameObject())) o->GetTransform().DetachFromParent();
    }
    for (Scene* scene : {activeScene_.get(), persistentScene_.get(), templateScene_.get()}) {
        std::erase_if(scene->objects_, [&](const auto& o) { return dying.count(o.get()) > 0; });
    }
}

void Engine::EmptyScene(Scene& scene) {
    // A closing hook may make root objects in this very scene (an effect spawned
    // in OnDestroy); they go with it, or the scene would free them unannounced.
    constexpr int kRoundsWithHooks = 16;
    for (int round = 0; !scene.objects_.empty(); ++round) {
        const bool hooks = round < kRoundsWithHooks;
        if (!hooks) log::Errorf("Scene \"{}\": closing hooks keep making objects; the rest go without hooks", scene.GetName());
        DestroyNow(scene.GetRootObjects(), {}, hooks);
        SweepDestroyed();
    }
}

void Engine::ForgetComponents(const std::vector<Component*>& dying) {
    if (dying.empty()) return;
    std::unordered_set<const Component*> set(dying.begin(), dying.end());
    const auto gone = [&](Component* c) { return set.count(c) > 0; };
    std::erase_if(live_, gone);
    byType_.Remove(set);
    std::erase_if(updaters_, gone);
    std::erase_if(fixedUpdaters_, gone);
    std::erase_if(startQueue_, gone);
}

void Engine::SweepDestroyed() {
    // OnDestroy may destroy more; carry on until nothing is waiting.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        // Every object marked at Destroy time is queued, so one moved out of its
        // dying subtree before the sweep still goes; the topmost queued ones are roots.
        std::unordered_set<const GameObject*> queued;
        for (const auto& h : destroyObjects_)
            if (GameObject* o = h.Get()) queued.insert(o);
        std::vector<GameObject*> roots;
        for (const auto& h : destroyObjects_) {
            GameObject* o = h.Get();
            if (!o) continue;
            bool covered = false;
            for (Transform* t = o->GetTransform().GetParent(); t && !covered; t = t->GetParent())
                covered = queued.count(&t->GetGameObject()) > 0;
            if (!covered) roots.push_back(o);
        }
        std::vector<Component*> components;
        for (const auto& h : destroyComponents_)
            if (Component* c = h.Get(); c && !c->GetGameObject().destroyPending_) components.push_back(c);
        destroyObjects_.clear();
        destroyComponents_.clear();
        DestroyNow(std::move(roots), std::move(components), true);
    }
}

void Engine::DiscardObjects(Scene& scene) {
    std::vector<Component*> all;
    for (const auto& o : scene.objects_) {
        for (const auto& c : o->components_) {
            routines_.StopAll(*c);
            registry_.Unregister(c->Id(), c->Describe());
            all.push_back(c.get());
        }
        registry_.Unregister(o->Id(), o->GetPath());
    }
    ForgetComponents(all);
    scene.objects_.clear();
}

}  // namespace engine
