#pragma once
// One running game: its objects and scenes, the frame loop, time, random
// numbers, preferences, routines and the subsystems. Everything reachable from
// a component goes through its engine; there are no engine globals, so a test
// may build a second engine in the same process.

#include "engine/core/ComponentLists.h"
#include "engine/core/DataAsset.h"
#include "engine/core/EngineLocals.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoad.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/RoutineScheduler.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Which components of an object a delivered hook reaches (Engine::DeliverHook).
enum class HookReceivers : std::uint8_t {
    Live,     // all not waiting for destruction, disabled ones too (contacts, presses)
    Enabled,  // only enabled ones (UI pointer events)
};

struct EngineConfig {
    std::filesystem::path dataFolder;    // preferences and saves; empty keeps them in memory
    std::filesystem::path assetsFolder;  // the assets/ folder, for loaders that read files
    bool headless = true;                // fixed 1/60 s frames counted in ticks
    std::uint32_t seed = 1;
    int maxStepsPerFrame = 5;            // windowed runs only
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] const EngineConfig& GetConfig() const { return config_; }
    [[nodiscard]] Time& GetTime() { return time_; }
    [[nodiscard]] const Time& GetTime() const { return time_; }
    [[nodiscard]] Random& GetRandom() { return random_; }
    [[nodiscard]] PreferenceStore& GetPrefs() { return prefs_; }
    [[nodiscard]] RoutineScheduler& GetRoutines() { return routines_; }
    [[nodiscard]] TypeRegistry& GetTypes() { return types_; }
    [[nodiscard]] const TypeRegistry& GetTypes() const { return types_; }
    [[nodiscard]] ObjectRegistry& GetRegistry() { return registry_; }
    // The project's layers: the built-in ones until the data loader reads
    // assets/layers.json. Set it before colliders exist (the physics filters
    // contacts through it but does not refilter existing ones).
    [[nodiscard]] const LayerTable& GetLayers() const { return layers_; }
    void SetLayers(LayerTable layers) { layers_ = std::move(layers); }
    // This engine's one T (state the game keeps per engine), made on first use.
    template <class T>
    [[nodiscard]] T& Local() { return locals_.Get<T>(); }

    // ---- subsystems ----
    // One naming rule for lookups, here and in every subsystem: `X::Of(engine)` always
    // returns a reference, adding the X when it is missing (or, where the frame order
    // matters, failing with how to add it); `X::Find(engine)` only looks and may return
    // nullptr (an engine without a window has no WindowBackend).
    template <class S, class... A>
    S& AddSubsystem(A&&... args) {
        auto s = std::make_unique<S>(std::forward<A>(args)...);
        S& ref = *s;
        subsystems_.push_back(std::move(s));
        return ref;
    }
    template <class S>
    [[nodiscard]] S* GetSubsystem() const {
        for (const auto& s : subsystems_)
            if (auto* t = dynamic_cast<S*>(s.get())) return t;
        return nullptr;
    }

    // ---- objects ----
    // A new object at the origin, under `parent` or at the root of the active scene.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // The same with a transform of a derived kind (a UI rectangle).
    GameObject& CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    // Into a scene being built (no hooks until the build is finished).
    GameObject& CreateObjectIn(Scene& scene, std::string name, Transform* parent,
                               std::unique_ptr<Transform> transform = nullptr);

    // Copies `original` with its subtree, remapping references inside the copy.
    // With a parent, the copy keeps the original's local placement under it.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    // Places the copy at a world position and rotation, then under `parent` keeping them.
    GameObject& Instantiate(const GameObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);

    // Requests destruction at the end of the frame. Until then the target is
    // there and its handles are not empty, but it gets no more hooks.
    void Destroy(Object& target);
    void Destroy(GameObject* target) { if (target) Destroy(static_cast<Object&>(*target)); }
    // Detaches to the root, keeping the world placement, and survives scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // First component of type T in creation order (active objects only, unless asked).
    // Walks only the components of type T (ComponentLists), never all of them.
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : byType_.Of<T>(live_))
            if (Findable(*c, includeInactive)) return As<T>(c);
        return nullptr;
    }
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        FindObjectsOfType(out, includeInactive);
        return out;
    }
    // The same into a vector the caller keeps (cleared first), for per-frame use.
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        for (Component* c : byType_.Of<T>(live_))
            if (Findable(*c, includeInactive)) out.push_back(As<T>(c));
    }
    // An active object by name, or by path "Parent/Child".
    [[nodiscard]] GameObject* Find(std::string_view nameOrPath) const;

    // ---- scenes ----
    void SetBuildList(std::vector<SceneEntry> scenes);
    [[nodiscard]] int SceneCount() const { return static_cast<int>(buildList_.size()); }
    [[nodiscard]] const std::string& SceneName(int buildIndex) const { return buildList_.at(static_cast<std::size_t>(buildIndex)).name; }
    [[nodiscard]] Scene& GetActiveScene() const { return *activeScene_; }
    [[nodiscard]] int ActiveBuildIndex() const { return activeScene_->GetBuildIndex(); }
    [[nodiscard]] Scene& GetPersistentScene() const { return *persistentScene_; }
    // Replaces the active scene at the end of this frame. The latest request of a frame wins.
    void LoadScene(int buildIndex);
    std::shared_ptr<const AsyncSceneLoad> LoadSceneAsync(int buildIndex);
    // Replaces the active scene now; for start-up, outside any frame. False when
    // the index is outside the build or the scene failed to load (logged; the
    // active scene is then empty). It cancels any load still pending. Called
    // inside a frame it is logged and becomes a request for the end of the frame
    // (true), since objects a pass is walking cannot be freed under it.
    bool LoadSceneNow(int buildIndex);
    // Builds and activates a scene from code (tests, demos) in place of the active
    // one, now. False when its builder failed (logged; the scene is then empty).
    // Inside a frame, as above.
    bool LoadSceneNow(SceneEntry entry, int buildIndex = -1);
    [[nodiscard]] bool IsSceneLoadPending() const { return hasPendingLoad_; }

    // ---- templates and data assets ----
    using TemplateLoader = std::function<GameObject&(Engine&, std::string_view name)>;
    using AssetLoader = std::function<std::shared_ptr<DataAsset>(Engine&, std::string_view name)>;
    void SetTemplateLoader(TemplateLoader loader) { templateLoader_ = std::move(loader); }
    void SetAssetLoader(AssetLoader loader) { assetLoader_ = std::move(loader); }
    // Loaded once per run and shared; throws LoadError when it cannot be loaded.
    GameObject& LoadTemplate(std::string_view name);
    [[nodiscard]] Scene& GetTemplateScene() const { return *templateScene_; }
    std::shared_ptr<DataAsset> LoadAsset(std::string_view name);
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name) { return std::dynamic_pointer_cast<T>(LoadAsset(name)); }
    // Registers an asset made in code under `name` (tests, loaders); its OnEnable runs now.
    void AddAsset(std::string name, std::shared_ptr<DataAsset> asset);

    // ---- frames ----
    void RunFrame();                           // headless: one 1/60 s frame
    void RunFrame(double realDeltaSeconds);    // windowed: real frame time
    void RunFrames(int count) { for (int i = 0; i < count; ++i) RunFrame(); }
    // False when the last frame ended in a scene replacement (it is not shown).
    [[nodiscard]] bool LastFramePresented() const { return lastFramePresented_; }
    [[nodiscard]] int StepsInLastFrame() const { return stepsInLastFrame_; }
    void ResetStepAccumulator() { accumulatorTicks_ = 0.0; }

    // Sends OnApplicationQuit to every component and asks the host loop to stop.
    void Quit();
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }

    // Calls a hook of `c`; anything thrown is logged ("Update of Ball on Balls/Ball: ...")
    // and the frame goes on, since nothing may throw through the frame.
    template <class F>
    void GuardHook(Component& c, const char* hook, F&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            LogHookFailure(c, hook, e.what());
        } catch (...) {
            LogHookFailure(c, hook, "threw something that is not a std::exception");
        }
    }

    // Calls `call(T&)` on each component of `object` that is a T, in component order,
    // each through GuardHook: contacts, presses, UI pointer events. Components a handler
    // adds wait for the next delivery. Each receiver is checked again just before its
    // call, since an earlier handler may destroy, disable or deactivate anything: the
    // object must still be active, the component not waiting for destruction (and
    // enabled, when asked), and `proceed()` true. False when the object or `proceed`
    // ended the delivery.
    template <class T = Component, class F, class P>
    bool DeliverHook(GameObject& object, const char* hook, HookReceivers receivers, F&& call, P&& proceed) {
        const auto stillOn = [&] { return proceed() && object.IsActiveInHierarchy() && !object.IsDestroyPending(); };
        const std::size_t count = object.Components().size();
        for (std::size_t i = 0; i < count; ++i) {
            if (!stillOn()) return false;
            Component& c = *object.Components()[i];  // by index: a handler may add components
            if (c.IsDestroyPending() || (receivers == HookReceivers::Enabled && !c.IsEnabled())) continue;
            if constexpr (std::is_same_v<T, Component>) {
                GuardHook(c, hook, [&] { call(c); });
            } else if (auto* t = dynamic_cast<T*>(&c)) {
                GuardHook(c, hook, [&] { call(*t); });
            }
        }
        return stillOn();
    }
    template <class T = Component, class F>
    bool DeliverHook(GameObject& object, const char* hook, HookReceivers receivers, F&& call) {
        return DeliverHook<T>(object, hook, receivers, std::forward<F>(call), [] { return true; });
    }

    // Raises `event`, which `owner` owns, each handler through GuardHook: one that
    // throws is logged under the owner ("onValueChanged of ScrollRect on Canvas/List: ...")
    // and the others still run.
    template <class... Args, class... V>
    void RaiseGuarded(Component& owner, const char* hook, const Event<Args...>& event, V&&... args) {
        event.RaiseEach([&](const auto& handler) { GuardHook(owner, hook, handler); }, std::forward<V>(args)...);
    }

    // ---- for the loaders and the hierarchy code ----
    // Copies `original` with its subtree into `scene` (references remapped) and
    // runs no hooks, OnFieldsLoaded included: a loader tells the whole scene or
    // template once it is built; the caller activates it (RunActivation) or keeps it dormant.
    GameObject& CopyInto(const GameObject& original, Scene& scene, Transform* parent = nullptr);
    // Runs Awake/OnEnable for the objects of `scene` that are active, in file order.
    void FinishBuild(Scene& scene);
    // Discards a scene under construction: no hooks, handles read empty.
    void DiscardObjects(Scene& scene);
    void RunActivation(GameObject& root);
    // Tells every component of the subtree that its fields are set (OnFieldsLoaded).
    void NotifyFieldsLoaded(GameObject& root);
    void RunDeactivation(GameObject& root);
    void OnComponentAttached(Component& component);
    [[nodiscard]] bool HooksSuppressed() const { return suppressHooks_ > 0; }
    [[nodiscard]] std::uint64_t NextCreationOrder() { return ++creationCounter_; }
    void MoveToScene(GameObject& root, Scene& scene);

private:
    friend class Component;
    friend class GameObject;
    bool Findable(const Component& c, bool includeInactive) const;
    // A listed component as the type its list holds: a plain cast where the
    // hierarchy allows one, else dynamic_cast (an interface beside Component).
    template <class T>
    static T* As(Component* c) {
        if constexpr (requires(Component* p) { static_cast<T*>(p); }) return static_cast<T*>(c);
        else return dynamic_cast<T*>(c);
    }
    // By index: a stage may add a subsystem (one made on first use), which runs from the next stage on.
    template <class F>
    void ForEachSubsystem(F&& call) {
        for (std::size_t i = 0; i < subsystems_.size(); ++i) call(*subsystems_[i]);
    }
    // Started, enabled, active and not waiting for destruction: gets per-frame and fixed-step hooks.
    static bool Runnable(const Component& c) {
        const GameObject& o = *c.gameObject_;
        return c.started_ & c.enabled_ & !c.destroyPending_ & o.activeInHierarchy_ & !o.destroyPending_;
    }
    GameObject& NewObject(Scene& scene, std::string name, std::unique_ptr<Transform> transform);
    static void CollectSubtree(const GameObject& root, std::vector<const GameObject*>& out);
    GameObject& CopySubtree(const GameObject& original, Scene& scene);
    void Enable(Component& c);
    void Disable(Component& c);
    void RunStarts();
    void RunFixedSteps(double ticks);
    void RunUpdates();
    void EndOfFrame();
    void SweepDestroyed();
    void ForgetComponents(const std::vector<Component*>& dying);
    void DestroyNow(std::vector<GameObject*> roots, std::vector<Component*> components, bool runHooks);
    void EmptyScene(Scene& scene);
    void ReplaceScene();
    bool BuildInto(Scene& scene, const SceneEntry& entry);
    bool FailBuild(Scene& scene, const SceneEntry& entry, const char* why);
    bool ActivateNewScene(SceneEntry entry, int buildIndex);
    bool LoadBuildScene(int buildIndex);
    static void LogHookFailure(Component& c, const char* hook, const char* what);
    void BeginFrame(double unscaledSeconds, double ticks);
    void RunFrameSteps(double ticks);
    void DestroyEverything();

    EngineConfig config_;
    EngineLocals locals_;  // first: it outlives every hook the teardown runs
    ObjectRegistry registry_;
    Time time_;
    Random random_;
    PreferenceStore prefs_;
    TypeRegistry types_;
    LayerTable layers_;  // before the subsystems, which read it while they are destroyed
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;

    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> templateScene_;
    std::vector<SceneEntry> buildList_;
    std::map<std::string, Handle<GameObject>, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> assets_;
    TemplateLoader templateLoader_;
    AssetLoader assetLoader_;

    std::vector<Component*> live_;        // creation order; swept at end of frame
    mutable ComponentLists byType_;       // live_ by the types found by (made on first find)
    std::vector<Component*> updaters_;    // those of live_ whose type overrides Update
    std::vector<Component*> fixedUpdaters_;  // ... or FixedUpdate
    std::vector<Component*> startQueue_;  // waiting for their first frame
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;

    bool hasPendingLoad_ = false;
    int pendingLoad_ = -1;
    std::optional<SceneEntry> pendingEntry_;  // a scene from code asked for inside a frame
    bool inFrame_ = false;                    // a frame (or the teardown) is walking the objects
    std::shared_ptr<AsyncSceneLoad> pendingAsync_;
    double accumulatorTicks_ = 0.0;
    double elapsedTicks_ = 0.0;           // headless: scaled ticks of the frames before this one
    double elapsedUnscaledTicks_ = 0.0;
    double lastFrameTicks_ = 0.0;         // the frame before this one, and its time scale
    double lastTimeScale_ = 1.0;
    int stepsInLastFrame_ = 0;
    bool lastFramePresented_ = true;
    bool quitRequested_ = false;
    int suppressHooks_ = 0;
    std::uint64_t creationCounter_ = 0;
};

}  // namespace engine
