// The engine: hooks, objects, scenes, templates and the frame. Copying lives in
// EngineCopying.cpp, destruction in EngineDestruction.cpp.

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

// ---------------------------------------------------------------- objects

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

bool Engine::FailBuild(Scene& scene, const SceneEntry& entry, const char* why) {
    --suppressHooks_;
    DiscardObjects(scene);  // nothing of a bad scene is kept
    log::Errorf("Scene \"{}\" failed to load: {}", entry.name, why);
    return false;
}

bool Engine::BuildInto(Scene& scene, const SceneEntry& entry) {
    ++suppressHooks_;
    try {
        if (entry.build) entry.build(scene);
    } catch (const std::exception& e) {
        return FailBuild(scene, entry, e.what());
    } catch (...) {
        return FailBuild(scene, entry, "its builder threw something that is not a std::exception");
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
    } catch (...) {
        log::Errorf("OnEnable of data asset \"{}\": threw something that is not a std::exception", asset->name_);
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
