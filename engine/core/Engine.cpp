#include "engine/core/Engine.h"

#include "engine/core/FieldError.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), random_(config_.seed), prefs_(config_.dataFolder) {
    activeScene_ = std::make_unique<Scene>(*this, SceneKind::Loaded, "Untitled", -1);
    persistentScene_ = std::make_unique<Scene>(*this, SceneKind::Persistent, "DontDestroyOnLoad", -1);
    templateScene_ = std::make_unique<Scene>(*this, SceneKind::Templates, "Templates", -1);
}

Engine::~Engine() {
    DestroyEverything();
    for (auto& [name, asset] : assets_) asset->OnDisable();
    assets_.clear();
    subsystems_.clear();
}

void Engine::DestroyEverything() {
    inFrame_ = true;  // a closing hook's LoadSceneNow must not free what this walks
    routines_.Clear();
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) EmptyScene(*scene);
    DiscardObjects(*templateScene_);
    live_.clear();
    updaters_.clear();
    fixedUpdaters_.clear();
    startQueue_.clear();
}

// ---------------------------------------------------------------- hooks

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
}

void Engine::OnComponentAttached(Component& c) {
    GameObject& object = c.GetGameObject();
    if (!object.GetScene().IsLive()) return;
    live_.push_back(&c);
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

// ---------------------------------------------------------------- objects

GameObject& Engine::NewObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform) {
    auto object = std::unique_ptr<GameObject>(new GameObject());
    GameObject& ref = *object;
    ref.Bind(*this, registry_.Register(&ref));
    ref.name_ = std::move(name);
    ref.scene_ = &scene;
    scene.objects_.push_back(std::move(object));
    ++suppressHooks_;  // the transform is attached before the object is live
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
    Scene& scene = parent ? parent->GetGameObject().GetScene() : *activeScene_;
    GameObject& object = CreateObjectIn(scene, std::move(name), parent, std::move(transform));
    if (scene.IsLive() && suppressHooks_ == 0) RunActivation(object);
    return object;
}

namespace {

void CollectSubtree(const GameObject& root, std::vector<const GameObject*>& out) {
    out.push_back(&root);
    for (const Transform* child : root.GetTransform().Children()) CollectSubtree(child->GetGameObject(), out);
}

}  // namespace

GameObject& Engine::Instantiate(const GameObject& original, Transform* parent) {
    Scene& scene = parent ? parent->GetGameObject().GetScene() : *activeScene_;
    GameObject& root = CopyInto(original, scene, parent);
    NotifyFieldsLoaded(root);
    if (scene.IsLive() && suppressHooks_ == 0) RunActivation(root);
    return root;
}

GameObject& Engine::Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent) {
    Scene& scene = parent ? parent->GetGameObject().GetScene() : *activeScene_;
    ++suppressHooks_;
    GameObject& root = CopySubtree(original, scene);
    root.GetTransform().SetPositionAndRotation(position, rotation);
    if (parent) root.GetTransform().SetParent(parent, true);
    root.RefreshActiveInHierarchy(parent ? parent->GetGameObject().IsActiveInHierarchy() : true);
    --suppressHooks_;
    NotifyFieldsLoaded(root);
    if (scene.IsLive() && suppressHooks_ == 0) RunActivation(root);
    return root;
}

GameObject& Engine::CopyInto(const GameObject& original, Scene& scene, Transform* parent) {
    ++suppressHooks_;
    GameObject& root = CopySubtree(original, scene);
    if (parent) root.GetTransform().SetParent(parent, false);
    root.RefreshActiveInHierarchy(parent ? parent->GetGameObject().IsActiveInHierarchy() : true);
    --suppressHooks_;
    return root;
}

GameObject& Engine::CopySubtree(const GameObject& original, Scene& scene) {
    std::vector<const GameObject*> sources;
    CollectSubtree(original, sources);

    RemapTable remap;
    std::vector<GameObject*> copies;
    copies.reserve(sources.size());
    for (const GameObject* src : sources) {
        // The copy of a transform of a derived kind (UI rectangle) is made by its registered type.
        std::unique_ptr<Transform> transform;
        const Transform& st = src->GetTransform();
        if (typeid(st) != typeid(Transform)) {
            const ComponentType* type = types_.FindComponent(std::type_index(typeid(st)));
            if (type) transform.reset(static_cast<Transform*>(type->create().release()));
        }
        GameObject& dst = NewObject(scene, src->name_, std::move(transform));
        dst.tag_ = src->tag_;
        dst.layer_ = src->layer_;
        dst.activeSelf_ = src->activeSelf_;
        Transform& dt = dst.GetTransform();
        dt.localPosition_ = st.localPosition_;
        dt.localRotation_ = st.localRotation_;
        dt.localScale_ = st.localScale_;
        remap.ids[src->Id()] = dst.Id();
        remap.ids[st.Id()] = dt.Id();
        if (src != &original) {
            // Parent is the copy of the source's parent, already made (depth first).
            const GameObject& srcParent = st.GetParent()->GetGameObject();
            GameObject* dstParent = nullptr;
            for (std::size_t i = 0; i < sources.size(); ++i)
                if (sources[i] == &srcParent) dstParent = copies[i];
            dt.parent_ = &dstParent->GetTransform();
            dstParent->GetTransform().children_.push_back(&dt);
        }
        copies.push_back(&dst);
    }
    // Components: registered fields are the editor data; copy them, then remap.
    std::vector<std::pair<Component*, const ComponentType*>> made;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const GameObject& src = *sources[i];
        GameObject& dst = *copies[i];
        for (const auto& c : src.components_) {
            const Component& source = *c;
            const ComponentType* type = types_.FindComponent(std::type_index(typeid(source)));
            Component* target = nullptr;
            if (c.get() == &src.GetTransform()) {
                target = &dst.GetTransform();
            } else if (!type) {
                log::Errorf("{} is not a registered component type and is not copied", c->Describe());
                continue;
            } else if (!c->destroyPending_) {
                target = &dst.AddComponent(type->create());
            }
            if (!target) continue;
            target->enabled_ = c->enabled_;
            if (type) {
                for (const auto& f : type->fields) f.copy(*target, *c);
                made.emplace_back(target, type);
            }
            remap.ids[c->Id()] = target->Id();
        }
    }
    for (auto& [component, type] : made)
        for (const auto& f : type->fields)
            if (f.remap) f.remap(*component, remap);
    return *copies.front();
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

void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.IsTemplate()) return;
    if (object.GetTransform().GetParent()) object.GetTransform().SetParent(nullptr, true);
    if (&object.GetScene() != persistentScene_.get()) MoveToScene(object, *persistentScene_);
}

void Engine::MoveToScene(GameObject& root, Scene& to) {
    Scene& from = root.GetScene();
    if (&from == &to) return;
    std::vector<const GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::unordered_set<const GameObject*> moving(subtree.begin(), subtree.end());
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
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (const auto& o : scene->objects_) {
            if (!o->IsActiveInHierarchy() || o->destroyPending_) continue;
            if (isPath ? o->GetPath() == nameOrPath : o->GetName() == nameOrPath) return o.get();
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------- destruction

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

// ---------------------------------------------------------------- scenes

void Engine::SetBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }

void Engine::LoadScene(int buildIndex) {
    if (pendingAsync_) pendingAsync_->cancelled = true;
    pendingAsync_.reset();
    pendingEntry_.reset();
    hasPendingLoad_ = true;
    pendingLoad_ = buildIndex;
}

std::shared_ptr<const AsyncSceneLoad> Engine::LoadSceneAsync(int buildIndex) {
    if (pendingAsync_) pendingAsync_->cancelled = true;
    hasPendingLoad_ = false;
    pendingEntry_.reset();
    pendingAsync_ = std::make_shared<AsyncSceneLoad>();
    pendingAsync_->buildIndex = buildIndex;
    pendingAsync_->requestFrame = time_.frameCount;
    return pendingAsync_;
}

bool Engine::BuildInto(Scene& scene, const SceneEntry& entry) {
    ++suppressHooks_;
    try {
        if (entry.build) entry.build(scene);
    } catch (const std::exception& e) {
        --suppressHooks_;
        DiscardObjects(scene);  // nothing of a bad scene is kept
        log::Errorf("Scene \"{}\" failed to load: {}", entry.name, e.what());
        return false;
    }
    --suppressHooks_;
    return true;
}

void Engine::FinishBuild(Scene& scene) {
    for (GameObject* root : scene.GetRootObjects()) {
        if (root->GetTransform().GetParent() == nullptr && &root->GetScene() == &scene) RunActivation(*root);
    }
}

bool Engine::ActivateNewScene(SceneEntry entry, int buildIndex) {
    // This replacement supersedes any request still waiting; the new scene's own hooks may ask again.
    hasPendingLoad_ = false;
    pendingEntry_.reset();
    if (pendingAsync_) pendingAsync_->cancelled = true;
    pendingAsync_.reset();
    // The old scene is gone (hooks run, handles empty) before the new one's first hook.
    EmptyScene(*activeScene_);
    activeScene_ = std::make_unique<Scene>(*this, SceneKind::Loaded, entry.name, buildIndex);
    accumulatorTicks_ = 0.0;
    const bool built = BuildInto(*activeScene_, entry);
    for (GameObject* root : activeScene_->GetRootObjects()) NotifyFieldsLoaded(*root);
    ForEachSubsystem([this](Subsystem& s) { s.OnSceneLoaded(*this, *activeScene_); });
    FinishBuild(*activeScene_);
    return built;
}

bool Engine::LoadSceneNow(SceneEntry entry, int buildIndex) {
    if (inFrame_) {
        log::Errorf("LoadSceneNow(\"{}\") inside a frame: it replaces the active scene at the end of the frame", entry.name);
        LoadScene(buildIndex);
        pendingEntry_ = std::move(entry);
        return true;
    }
    return ActivateNewScene(std::move(entry), buildIndex);
}

bool Engine::LoadSceneNow(int buildIndex) {
    if (inFrame_) {
        log::Errorf("LoadSceneNow({}) inside a frame: it replaces the active scene at the end of the frame", buildIndex);
        LoadScene(buildIndex);
        return true;
    }
    return LoadBuildScene(buildIndex);
}

bool Engine::LoadBuildScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= SceneCount()) {
        log::Errorf("Scene with build index {} is not in the build ({} scenes)", buildIndex, SceneCount());
        return false;
    }
    return ActivateNewScene(buildList_[static_cast<std::size_t>(buildIndex)], buildIndex);
}

void Engine::ReplaceScene() {
    int index = -1;
    if (hasPendingLoad_ && pendingEntry_) {
        lastFramePresented_ = false;
        SceneEntry entry = std::move(*pendingEntry_);
        ActivateNewScene(std::move(entry), pendingLoad_);
        return;
    }
    if (hasPendingLoad_) {
        index = pendingLoad_;
        hasPendingLoad_ = false;
    } else if (pendingAsync_) {
        auto& load = *pendingAsync_;
        const long long waited = time_.frameCount - load.requestFrame;
        if (waited < 2) {
            load.progress = 0.45f * static_cast<float>(waited);
            return;
        }
        load.progress = 1.0f;
        load.done = true;
        index = load.buildIndex;
        pendingAsync_.reset();
    } else {
        return;
    }
    lastFramePresented_ = false;
    LoadBuildScene(index);
}

void Engine::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    const std::vector<Component*> snapshot = live_;
    for (Component* c : snapshot) {
        if (registry_.Find(c->Id()) != c || c->destroyPending_) continue;
        GuardHook(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    }
}

// ---------------------------------------------------------------- templates and assets

GameObject& Engine::LoadTemplate(std::string_view name) {
    auto it = templates_.find(name);
    if (it != templates_.end()) {
        if (GameObject* t = it->second.Get()) return *t;
    }
    if (!templateLoader_) throw LoadError(fmt::format("template \"{}\": no template loader is set", name));
    GameObject& made = templateLoader_(*this, name);
    NotifyFieldsLoaded(made);
    templates_[std::string(name)] = Handle<GameObject>(&made);
    return made;
}

std::shared_ptr<DataAsset> Engine::LoadAsset(std::string_view name) {
    auto it = assets_.find(name);
    if (it != assets_.end()) return it->second;
    if (!assetLoader_) throw LoadError(fmt::format("data asset \"{}\": no asset loader is set", name));
    auto asset = assetLoader_(*this, name);
    AddAsset(std::string(name), asset);
    return asset;
}

void Engine::AddAsset(std::string name, std::shared_ptr<DataAsset> asset) {
    asset->name_ = name;
    asset->engine_ = this;
    assets_[name] = asset;
    try {
        asset->OnEnable();
    } catch (const std::exception& e) {
        log::Errorf("OnEnable of data asset \"{}\": {}", asset->name_, e.what());
    }
}

// ---------------------------------------------------------------- the frame

void Engine::RunStarts() {
    // Index loop: a Start may enable components that join the queue for the next frame.
    std::vector<Component*> waiting;
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (c->started_ || c->destroyPending_ || registry_.Find(c->Id()) != c) continue;
        if (c->enabledFrame_ >= time_.frameCount || !c->IsActiveAndEnabled() || c->IsDestroyPending()) {
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        c->inStartQueue_ = false;
        GuardHook(*c, "Start", [&] { c->Start(); });
    }
    startQueue_ = std::move(waiting);
    for (Component* c : startQueue_) c->inStartQueue_ = true;
}

void Engine::RunFixedSteps(double ticks) {
    accumulatorTicks_ += ticks;
    const int maxSteps = config_.headless ? 1 << 20 : config_.maxStepsPerFrame;
    int steps = 0;
    const float frameDelta = time_.deltaTime;
    while (accumulatorTicks_ + 1e-9 >= Time::kTicksPerStep && steps < maxSteps) {
        accumulatorTicks_ -= Time::kTicksPerStep;
        ++steps;
        time_.inFixedStep = true;
        time_.deltaTime = Time::kFixedDeltaTime;
        // The frame's end less what the accumulator still holds.
        time_.fixedTime = time_.time + frameDelta - accumulatorTicks_ / Time::kTicksPerSecond;
        // By index up to the count at the start: components made by a hook wait for their Start.
        const std::size_t count = fixedUpdaters_.size();
        for (std::size_t i = 0; i < count && i < fixedUpdaters_.size(); ++i) {
            Component* c = fixedUpdaters_[i];
            if (Runnable(*c)) GuardHook(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
        }
        ForEachSubsystem([this](Subsystem& s) { s.OnFixedStep(*this); });
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    if (steps == maxSteps && accumulatorTicks_ >= Time::kTicksPerStep) accumulatorTicks_ = 0.0;
    stepsInLastFrame_ = steps;
}

void Engine::RunUpdates() {
    const std::size_t count = updaters_.size();
    for (std::size_t i = 0; i < count && i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        if (Runnable(*c)) GuardHook(*c, "Update", [&] { c->Update(); });
    }
}

void Engine::EndOfFrame() {
    routines_.StepEndOfFrame(time_.frameCount);
    SweepDestroyed();
    routines_.EndRoutinesOfDeadHosts();
    ReplaceScene();
}

void Engine::BeginFrame(double unscaledSeconds, double ticks) {
    ++time_.frameCount;
    routines_.BeginFrame(time_.frameCount);
    // Time at the start of this frame: the frames before it.
    if (config_.headless) {
        // Counted in ticks, not summed: 60 float frame times added into a double
        // make 1.0000000521540642, not 1.
        elapsedTicks_ += lastFrameTicks_ * lastTimeScale_;
        elapsedUnscaledTicks_ += lastFrameTicks_;
        time_.time = elapsedTicks_ / Time::kTicksPerSecond;
        time_.unscaledTime = elapsedUnscaledTicks_ / Time::kTicksPerSecond;
        lastFrameTicks_ = ticks;
        lastTimeScale_ = time_.timeScale;
    } else {
        time_.time += time_.deltaTime;  // the real-time clock of a window
        time_.unscaledTime += time_.unscaledDeltaTime;
    }
    time_.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    time_.deltaTime = static_cast<float>(unscaledSeconds * time_.timeScale);
}

void Engine::RunFrameSteps(double ticks) {
    // Cleared however the frame ends: a start-up LoadSceneNow after it must build at once.
    struct InFrame {
        bool& flag;
        explicit InFrame(bool& f) : flag(f) { flag = true; }
        ~InFrame() { flag = false; }
        InFrame(const InFrame&) = delete;
        InFrame& operator=(const InFrame&) = delete;
    } inFrame(inFrame_);
    lastFramePresented_ = true;
    ForEachSubsystem([this](Subsystem& s) { s.OnInput(*this); });                      // 1
    RunStarts();                                                         // 2
    RunFixedSteps(ticks * time_.timeScale);                              // 3
    RunUpdates();                                                        // 4
    routines_.StepFrame(time_.frameCount, time_.deltaTime);              // 5
    ForEachSubsystem([this](Subsystem& s) { s.OnLateFrame(*this); });                  // 6
    ForEachSubsystem([this](Subsystem& s) { s.OnRender(*this); });                     // 7
    EndOfFrame();                                                        // 8
    if (lastFramePresented_)
        ForEachSubsystem([this](Subsystem& s) { s.OnPresent(*this); });
}

void Engine::RunFrame() {
    constexpr double kFrame = static_cast<double>(Time::kTicksPerHeadlessFrame) / Time::kTicksPerSecond;
    BeginFrame(kFrame, Time::kTicksPerHeadlessFrame);
    RunFrameSteps(Time::kTicksPerHeadlessFrame);
}

void Engine::RunFrame(double realDeltaSeconds) {
    if (config_.headless) return RunFrame();
    BeginFrame(realDeltaSeconds, realDeltaSeconds * Time::kTicksPerSecond);
    RunFrameSteps(realDeltaSeconds * Time::kTicksPerSecond);
}

}  // namespace engine
