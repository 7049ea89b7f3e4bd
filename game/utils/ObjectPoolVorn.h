#pragma once
// A generic pool: a last-in, first-out stack of inactive copies of a template,
// each with a component T that knows how to return itself (IPoolable<T>).
//
//   auto cubes = ObjectPoolVorn<PoolObject>::Create(cubeTemplate, 5);  // 5 parked
//   PoolObject& cube = cubes->Pull(position);   // active, initialised with the way back
//   cube.GetGameObject().SetActive(false);      // its disabled hook pushes it home
//
// Pools are shared: each pulled object's way back holds its pool, so a pool
// lives as long as anything out of it does, and replacing the pool a spawner
// keeps never leaves earlier objects pointing at a freed one. The stack holds
// handles: an object destroyed while parked is passed over, and a push of an
// object that is parked already or waiting for destruction is ignored (the
// pushes every pulled object makes from its disabled hook at a scene unload).

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "game/utils/IPool.h"
#include "game/utils/IPoolable.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

namespace SO::ObjectPoolButBetter {

template <class T>
    requires std::derived_from<T, engine::Component> && std::derived_from<T, IPoolable<T>>
class ObjectPoolVorn final : public IPool<T>, public std::enable_shared_from_this<ObjectPoolVorn<T>> {
public:
    using Callback = std::function<void(T&)>;

    // A pool of `templ` with `numToSpawn` parked copies (not initialised, no push callback).
    [[nodiscard]] static std::shared_ptr<ObjectPoolVorn> Create(engine::GameObject& templ, int numToSpawn) {
        return Create(templ, nullptr, nullptr, numToSpawn);
    }
    // The same, with callbacks after each pull and at each push (either may be empty).
    [[nodiscard]] static std::shared_ptr<ObjectPoolVorn> Create(engine::GameObject& templ, Callback pullObject,
                                                               Callback pushObject, int numToSpawn) {
        std::shared_ptr<ObjectPoolVorn> pool(new ObjectPoolVorn(templ, std::move(pullObject), std::move(pushObject)));
        pool->Spawn(numToSpawn);
        return pool;
    }

    // Parked objects that are still there.
    [[nodiscard]] int PooledCount() {
        Prune();
        return static_cast<int>(pooledObjects.size());
    }

    // The top of the stack, or a new copy when none is parked; made active,
    // given the way back, then told to the pull callback.
    T& Pull() override {
        Prune();
        T* t = nullptr;
        if (pooledObjects.empty()) {
            t = &MakeCopy();
        } else {
            t = pooledObjects.back().Get();
            pooledObjects.pop_back();
        }
        t->GetGameObject().SetActive(true);
        t->Initialize([pool = this->shared_from_this()](T& back) { pool->Push(back); });
        if (pullObject) pullObject(*t);
        return *t;
    }
    T& Pull(engine::Vec3 position) {
        T& t = Pull();
        t.GetTransform().SetPosition(position);
        return t;
    }
    T& Pull(engine::Vec3 position, engine::Quat rotation) {
        T& t = Pull();
        t.GetTransform().SetPositionAndRotation(position, rotation);
        return t;
    }
    engine::GameObject& PullSceneObject() { return Pull().GetGameObject(); }
    engine::GameObject& PullSceneObject(engine::Vec3 position) { return Pull(position).GetGameObject(); }
    engine::GameObject& PullSceneObject(engine::Vec3 position, engine::Quat rotation) {
        return Pull(position, rotation).GetGameObject();
    }

    // Parks `t` (inactive) and tells the push callback; ignored when `t` is
    // parked already or waiting for destruction.
    void Push(T& t) override {
        if (t.IsDestroyPending() || t.GetGameObject().IsDestroyPending() || IsParked(t)) return;
        pooledObjects.emplace_back(&t);
        if (pushObject) pushObject(t);
        t.GetGameObject().SetActive(false);
    }

private:
    ObjectPoolVorn(engine::GameObject& templ, Callback pull, Callback push)
        : pullObject(std::move(pull)), pushObject(std::move(push)), template_(templ) {}

    void Spawn(int numToSpawn) {
        for (int i = 0; i < numToSpawn; ++i) {
            T& t = MakeCopy();
            pooledObjects.emplace_back(&t);
            t.GetGameObject().SetActive(false);
        }
    }

    T& MakeCopy() {
        engine::GameObject& templ = *template_;  // a destroyed template is a checked error
        engine::GameObject& copy = templ.GetEngine().Instantiate(templ);
        T* t = copy.GetComponent<T>();
        if (!t) {
            // A copy without the component cannot be pooled: a set-up error of the template.
            throw std::logic_error("pool template " + templ.GetPath() + " has no " + engine::DemangledName(typeid(T).name()));
        }
        return *t;
    }

    [[nodiscard]] bool IsParked(const T& t) const {
        const engine::Handle<T> h(const_cast<T&>(t));
        return std::find(pooledObjects.begin(), pooledObjects.end(), h) != pooledObjects.end();
    }

    void Prune() {
        std::erase_if(pooledObjects, [](const engine::Handle<T>& h) {
            const T* t = h.Get();
            return !t || t->IsDestroyPending() || t->GetGameObject().IsDestroyPending();
        });
    }

    Callback pullObject;
    Callback pushObject;
    std::vector<engine::Handle<T>> pooledObjects;  // the stack; its back is the top
    engine::Handle<engine::GameObject> template_;
};

}  // namespace SO::ObjectPoolButBetter
