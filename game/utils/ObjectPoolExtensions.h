/*
 * Short forwarding calls give game code one place to spawn, recycle, count, list and destroy
 * pooled copies. No state is kept here: every call goes straight to ObjectPoolByTemplate, so
 * copies spawned through one class can be recycled through the other. Most operations come in two
 * forms, one taking an object and one taking a component on it, and the argument's type picks
 * between them.
 */
#pragma once
// The template pool's operations written on the template or the copy itself:
// `ObjectPoolExtensions::Spawn(boilEffect, position, rotation)`,
// `ObjectPoolExtensions::Recycle(line)`. Each forwards to ObjectPoolByTemplate.

#include "game/utils/ObjectPoolByTemplate.h"

namespace VornGames {

// Operations that take an engine rather than a template, and the IsSpawned test, have no forwarder
// here and are called on ObjectPoolByTemplate itself.
class ObjectPoolExtensions {
public:
    ObjectPoolExtensions() = delete;

    using Pool = ObjectPoolByTemplate;
    using GameObject = engine::GameObject;
    using Transform = engine::Transform;
    using Vec3 = engine::Vec3;
    using Quat = engine::Quat;
    using ObjectList = Pool::ObjectList;
    template <class T>
    using ComponentList = Pool::ComponentList<T>;

    // Size 0 makes no copies but registers the template, so that its copies are kept for reuse
    // from then on. Without this step Recycle destroys them.
    static void CreatePool(GameObject& templ) { Pool::CreatePool(templ, 0); }
    static void CreatePool(GameObject& templ, int initialPoolSize) { Pool::CreatePool(templ, initialPoolSize); }
    // The PoolComponent constraint keeps this form to types derived from Component, so a
    // GameObject argument goes to the plain overload.
    template <PoolComponent T>
    static void CreatePool(T& templ) { Pool::CreatePool(templ, 0); }
    template <PoolComponent T>
    static void CreatePool(T& templ, int initialPoolSize) { Pool::CreatePool(templ, initialPoolSize); }

    // Position and rotation are local to `parent`; with a null parent they are world values.
    static GameObject& Spawn(GameObject& templ, Transform* parent, Vec3 position, Quat rotation) {
        return Pool::Spawn(templ, parent, position, rotation);
    }
    static GameObject& Spawn(GameObject& templ, Transform* parent, Vec3 position) { return Pool::Spawn(templ, parent, position); }
    // There is no parent in this form, so the copy is placed at the root of the scene.
    static GameObject& Spawn(GameObject& templ, Vec3 position, Quat rotation) { return Pool::Spawn(templ, position, rotation); }
    static GameObject& Spawn(GameObject& templ, Transform* parent) { return Pool::Spawn(templ, parent); }
    // A part left out of the call does not come from the template: rotation falls back to identity
    // and position to Vec3{}.
    static GameObject& Spawn(GameObject& templ, Vec3 position) { return Pool::Spawn(templ, position); }
    static GameObject& Spawn(GameObject& templ) { return Pool::Spawn(templ); }
    // The result is the T on the copy, not on the template. It can be null, so callers check it
    // before use, although the copy itself has been made and placed.
    template <PoolComponent T>
    static T* Spawn(T& templ, Transform* parent, Vec3 position, Quat rotation) {
        return Pool::Spawn(templ, parent, position, rotation);
    }
    template <PoolComponent T>
    static T* Spawn(T& templ, Transform* parent, Vec3 position) { return Pool::Spawn(templ, parent, position); }
    template <PoolComponent T>
    static T* Spawn(T& templ, Vec3 position, Quat rotation) { return Pool::Spawn(templ, position, rotation); }
    template <PoolComponent T>
    static T* Spawn(T& templ, Transform* parent) { return Pool::Spawn(templ, parent); }
    template <PoolComponent T>
    static T* Spawn(T& templ, Vec3 position) { return Pool::Spawn(templ, position); }
    template <PoolComponent T>
    static T* Spawn(T& templ) { return Pool::Spawn(templ); }

    // What happens depends on the object: a recorded copy returns to its queue, one already queued
    // is left alone, and anything else is destroyed.
    static void Recycle(GameObject& obj) { Pool::Recycle(obj); }
    template <PoolComponent T>
    static void Recycle(T& obj) { Pool::Recycle(obj); }

    // Only recorded copies are affected; those spawned before the template had a pool are not
    // found.
    static void RecycleAll(GameObject& templ) { Pool::RecycleAll(templ); }
    template <PoolComponent T>
    static void RecycleAll(T& templ) { Pool::RecycleAll(templ); }

    // Counting also removes dead entries from the queue, so the call is not purely a read.
    [[nodiscard]] static int CountPooled(GameObject& templ) { return Pool::CountPooled(templ); }
    template <PoolComponent T>
    [[nodiscard]] static int CountPooled(T& templ) { return Pool::CountPooled(templ); }
    [[nodiscard]] static int CountSpawned(GameObject& templ) { return Pool::CountSpawned(templ); }
    template <PoolComponent T>
    [[nodiscard]] static int CountSpawned(T& templ) { return Pool::CountSpawned(templ); }

    // Returns the same `list` it was given, so the call can be used directly in a loop. The copies
    // remain in the pool: listing them does not take them out.
    static ObjectList& GetPooled(GameObject& templ, ObjectList& list, bool appendList) {
        return Pool::GetPooled(templ, list, appendList);
    }
    static ObjectList& GetPooled(GameObject& templ, ObjectList& list) { return Pool::GetPooled(templ, list, false); }
    [[nodiscard]] static ObjectList GetPooled(GameObject& templ) { return Pool::GetPooled(templ); }
    // Copies without a T are skipped, so the list can be shorter than the count: 5 pooled copies
    // of which one lacks T give 4 entries.
    template <PoolComponent T>
    static ComponentList<T>& GetPooled(T& templ, ComponentList<T>& list, bool appendList) {
        return Pool::GetPooled(templ, list, appendList);
    }
    template <PoolComponent T>
    static ComponentList<T>& GetPooled(T& templ, ComponentList<T>& list) { return Pool::GetPooled(templ, list, false); }
    template <PoolComponent T>
    [[nodiscard]] static ComponentList<T> GetPooled(T& templ) { return Pool::GetPooled(templ); }

    // The list is a snapshot in handles; copies spawned or recycled afterwards do not change it.
    static ObjectList& GetSpawned(GameObject& templ, ObjectList& list, bool appendList) {
        return Pool::GetSpawned(templ, list, appendList);
    }
    static ObjectList& GetSpawned(GameObject& templ, ObjectList& list) { return Pool::GetSpawned(templ, list, false); }
    [[nodiscard]] static ObjectList GetSpawned(GameObject& templ) { return Pool::GetSpawned(templ); }
    template <PoolComponent T>
    static ComponentList<T>& GetSpawned(T& templ, ComponentList<T>& list, bool appendList) {
        return Pool::GetSpawned(templ, list, appendList);
    }
    template <PoolComponent T>
    static ComponentList<T>& GetSpawned(T& templ, ComponentList<T>& list) { return Pool::GetSpawned(templ, list, false); }
    template <PoolComponent T>
    [[nodiscard]] static ComponentList<T> GetSpawned(T& templ) { return Pool::GetSpawned(templ); }

    // Copies in use are untouched and can still be recycled into the emptied pool.
    static void DestroyPooled(GameObject& templ) { Pool::DestroyPooled(templ); }
    template <PoolComponent T>
    static void DestroyPooled(T& templ) { Pool::DestroyPooled(templ); }
    // This also takes the copies in use, so their disable hooks may run as they are recycled
    // before destruction.
    static void DestroyAll(GameObject& templ) { Pool::DestroyAll(templ); }
    template <PoolComponent T>
    static void DestroyAll(T& templ) { Pool::DestroyAll(templ); }
};

}  // namespace VornGames
