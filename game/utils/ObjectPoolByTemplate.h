#pragma once
// Per-template pools of inactive copies, so that effects and other short-lived
// objects are reused instead of made and destroyed. A copy taken out is
// spawned; giving it back recycles it. Every operation is static and works on
// one pool component per engine, found or made on first use (`instance`).
//
// Records are keyed by handles, so a copy that died with its parent is simply
// forgotten. Copies keep their registered component fields (Engine::Instantiate),
// so every component type used in pooled objects must be registered.
//
// The forms taking a component T work on its object and return the copy's T
// (nullptr when the copy has none, e.g. an unregistered type was not copied).

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "game/utils/EngineInstance.h"
#include "game/utils/StartupPool.h"
#include "game/utils/StartupPoolMode.h"

#include <concepts>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

namespace VornGames {

template <class T>
concept PoolComponent = std::derived_from<T, engine::Component>;

class ObjectPoolByTemplate : public engine::Component {
public:
    using ObjectList = std::vector<engine::Handle<engine::GameObject>>;
    template <class T>
    using ComponentList = std::vector<engine::Handle<T>>;

    StartupPoolMode startupPoolMode = StartupPoolMode::OnCreation;
    std::vector<StartupPool> startupPools;  // made in order by CreateStartupPools

    static void Reflect(engine::TypeBuilder<ObjectPoolByTemplate>& t) {
        t.Field("startupPoolMode", &ObjectPoolByTemplate::startupPoolMode)
            .Field("startupPools", &ObjectPoolByTemplate::startupPools);
    }

    // The pool of `engine`: the last one created, else any active one in the
    // loaded scenes, else a new object "ObjectPool" at the origin.
    static ObjectPoolByTemplate& instance(engine::Engine& engine);

    // Makes the startup pools of the instance, once.
    static void CreateStartupPools(engine::Engine& engine);
    // Makes the template's pool and fills it with inactive copies, whose
    // creation hooks wait until they are first spawned. A second call does nothing.
    static void CreatePool(engine::GameObject& templ, int initialPoolSize = 0);

    // A copy under `parent` (root when null) at local `position` and `rotation`.
    // With a pool: the oldest returned live copy, activated, or else a new
    // recorded copy (active if the template is). Without one: a plain copy.
    static engine::GameObject& Spawn(engine::GameObject& templ, engine::Transform* parent, engine::Vec3 position,
                                     engine::Quat rotation);
    static engine::GameObject& Spawn(engine::GameObject& templ, engine::Transform* parent, engine::Vec3 position);
    static engine::GameObject& Spawn(engine::GameObject& templ, engine::Vec3 position, engine::Quat rotation);
    static engine::GameObject& Spawn(engine::GameObject& templ, engine::Transform* parent);
    static engine::GameObject& Spawn(engine::GameObject& templ, engine::Vec3 position);
    static engine::GameObject& Spawn(engine::GameObject& templ);

    // Gives a spawned copy back (inactive, under the pool's object). A copy the
    // pool already holds is left alone; any other object is destroyed.
    static void Recycle(engine::GameObject& obj);
    // Recycles the spawned copies of the template (or all), in spawn order.
    static void RecycleAll(engine::GameObject& templ);
    static void RecycleAll(engine::Engine& engine);

    [[nodiscard]] static bool IsSpawned(const engine::GameObject& obj);
    [[nodiscard]] static int CountPooled(engine::GameObject& templ);
    [[nodiscard]] static int CountSpawned(engine::GameObject& templ);
    [[nodiscard]] static int CountAllPooled(engine::Engine& engine);

    // The template's inactive copies, oldest returned first; the list is
    // cleared first unless appendList is set.
    static ObjectList& GetPooled(engine::GameObject& templ, ObjectList& list, bool appendList = false);
    [[nodiscard]] static ObjectList GetPooled(engine::GameObject& templ);
    // The template's spawned copies, in spawn order.
    static ObjectList& GetSpawned(engine::GameObject& templ, ObjectList& list, bool appendList = false);
    [[nodiscard]] static ObjectList GetSpawned(engine::GameObject& templ);

    // Destroys the template's inactive copies; the (empty) pool stays.
    static void DestroyPooled(engine::GameObject& templ);
    // Recycles, then destroys, every copy of the template; the pool stays.
    static void DestroyAll(engine::GameObject& templ);

    // ---- the same on a component's object ----

    template <PoolComponent T>
    static void CreatePool(T& templ, int initialPoolSize = 0) { CreatePool(templ.GetGameObject(), initialPoolSize); }
    template <PoolComponent T>
    static T* Spawn(T& templ, engine::Transform* parent, engine::Vec3 position, engine::Quat rotation) {
        return Spawn(templ.GetGameObject(), parent, position, rotation).template GetComponent<T>();
    }
    template <PoolComponent T>
    static T* Spawn(T& templ, engine::Transform* parent, engine::Vec3 position) {
        return Spawn(templ.GetGameObject(), parent, position).template GetComponent<T>();
    }
    template <PoolComponent T>
    static T* Spawn(T& templ, engine::Vec3 position, engine::Quat rotation) {
        return Spawn(templ.GetGameObject(), position, rotation).template GetComponent<T>();
    }
    template <PoolComponent T>
    static T* Spawn(T& templ, engine::Transform* parent) {
        return Spawn(templ.GetGameObject(), parent).template GetComponent<T>();
    }
    template <PoolComponent T>
    static T* Spawn(T& templ, engine::Vec3 position) {
        return Spawn(templ.GetGameObject(), position).template GetComponent<T>();
    }
    template <PoolComponent T>
    static T* Spawn(T& templ) { return Spawn(templ.GetGameObject()).template GetComponent<T>(); }
    template <PoolComponent T>
    static void Recycle(T& obj) { Recycle(obj.GetGameObject()); }
    template <PoolComponent T>
    static void RecycleAll(T& templ) { RecycleAll(templ.GetGameObject()); }
    template <PoolComponent T>
    [[nodiscard]] static int CountPooled(T& templ) { return CountPooled(templ.GetGameObject()); }
    template <PoolComponent T>
    [[nodiscard]] static int CountSpawned(T& templ) { return CountSpawned(templ.GetGameObject()); }
    template <PoolComponent T>
    static ComponentList<T>& GetPooled(T& templ, ComponentList<T>& list, bool appendList = false) {
        return ComponentsOf(GetPooled(templ.GetGameObject()), list, appendList);
    }
    template <PoolComponent T>
    [[nodiscard]] static ComponentList<T> GetPooled(T& templ) {
        ComponentList<T> list;
        return GetPooled(templ, list, false);
    }
    template <PoolComponent T>
    static ComponentList<T>& GetSpawned(T& templ, ComponentList<T>& list, bool appendList = false) {
        return ComponentsOf(GetSpawned(templ.GetGameObject()), list, appendList);
    }
    template <PoolComponent T>
    [[nodiscard]] static ComponentList<T> GetSpawned(T& templ) {
        ComponentList<T> list;
        return GetSpawned(templ, list, false);
    }
    template <PoolComponent T>
    static void DestroyPooled(T& templ) { DestroyPooled(templ.GetGameObject()); }
    template <PoolComponent T>
    static void DestroyAll(T& templ) { DestroyAll(templ.GetGameObject()); }

protected:
    void Awake() override;
    void Start() override;

private:
    using Key = engine::Handle<engine::GameObject>;
    struct SpawnRecord {
        Key templ;
        std::uint64_t order = 0;  // spawn order, for RecycleAll and GetSpawned
    };

    static Key KeyOf(const engine::GameObject& object) { return Key::FromId(object.Id()); }
    static engine::GameObject& MakeCopy(engine::GameObject& templ, engine::Transform* parent, engine::Vec3 position,
                                        engine::Quat rotation);
    template <class T>
    static ComponentList<T>& ComponentsOf(const ObjectList& objects, ComponentList<T>& list, bool appendList) {
        if (!appendList) list.clear();
        for (const Key& o : objects)
            if (T* c = o->template GetComponent<T>()) list.emplace_back(c);
        return list;
    }

    std::deque<Key>* PoolOf(const engine::GameObject& templ);
    void Record(engine::GameObject& copy, engine::GameObject& templ);
    void RecycleCopy(engine::GameObject& obj);
    void RecycleRecorded(const Key* templ);
    bool Holds(const engine::GameObject& obj) const;
    void DropDeadRecords();
    static void DropDeadCopies(std::deque<Key>& list);
    // Appends the spawned copies of `templ` (all when null) in spawn order.
    void CollectSpawned(const Key* templ, ObjectList& out) const;

    // Scratch of the recycle-all operations, one per engine; each call uses its own
    // tail, so a hook that recycles-all again inside one is safe. Empty between calls.
    struct Scratch {
        ObjectList tempList;
    };

    std::unordered_map<Key, std::deque<Key>> pooledObjects;  // template -> inactive copies, front first out
    std::unordered_map<Key, SpawnRecord> spawnedObjects;     // copy out of its pool -> template
    std::uint64_t nextSpawnOrder = 0;
    bool startupPoolsCreated = false;
};

}  // namespace VornGames
