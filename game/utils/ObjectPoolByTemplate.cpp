/*
 * Keeps idle copies of template objects for reuse, with one table from template to idle copies and
 * another from each spawned copy to its template and spawn number. CreatePool registers a
 * template; Spawn then moves a copy from the first table to the second, or makes one, and Recycle
 * moves it back. Copies of unregistered templates are not recorded, and recycling them destroys
 * them. The static calls find their pool through the engine of the object given, and hooks may
 * call back in midway, so the tables are updated before most activity changes.
 */
#include "game/utils/ObjectPoolByTemplate.h"

#include <algorithm>

namespace VornGames {

using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;

// ---------------------------------------------------------------- the instance

ObjectPoolByTemplate& ObjectPoolByTemplate::instance(engine::Engine& engine) {
    engine::Handle<ObjectPoolByTemplate>& instance_ = EngineInstance<ObjectPoolByTemplate>::In(engine);
    ObjectPoolByTemplate* pool = instance_.Get();
    // A pool waiting for destruction still answers through its handle, so it is turned down here
    // and the scene is searched; a new pool is made if the search finds none.
    if (pool && !pool->IsDestroyPending()) return *pool;
    pool = engine.FindObjectOfType<ObjectPoolByTemplate>();
    if (!pool) {
        GameObject& object = engine.CreateObject("ObjectPool");
        pool = &object.AddComponent<ObjectPoolByTemplate>();
    }
    instance_ = pool;  // also when hooks are held back and Awake has not run yet
    return *pool;
}

void ObjectPoolByTemplate::Awake() {
    EngineInstance<ObjectPoolByTemplate>::In(GetEngine()) = this;  // the last created wins; earlier pools are left alone
    // The slot is filled first because CreateStartupPools looks the pool up through instance() and
    // must find this one.
    if (startupPoolMode == StartupPoolMode::OnCreation) CreateStartupPools(GetEngine());
}

void ObjectPoolByTemplate::Start() {
    if (startupPoolMode == StartupPoolMode::OnFirstFrame) CreateStartupPools(GetEngine());
}

void ObjectPoolByTemplate::CreateStartupPools(engine::Engine& engine) {
    ObjectPoolByTemplate& pool = instance(engine);
    if (pool.startupPoolsCreated) return;
    // Raised before the first copy is made, so a nested call from a hook returns at once.
    pool.startupPoolsCreated = true;
    for (std::size_t i = 0; i < pool.startupPools.size(); ++i) {
        // The entry is copied and the size read again each round, so the loop stays valid if a
        // hook changes startupPools.
        const StartupPool entry = pool.startupPools[i];
        if (GameObject* templ = entry.templateObject.Get()) CreatePool(*templ, entry.size);
    }
}

// ---------------------------------------------------------------- pools

void ObjectPoolByTemplate::CreatePool(GameObject& templ, int initialPoolSize) {
    ObjectPoolByTemplate& pool = instance(templ.GetEngine());
    // Registers the template even when the size is zero or negative, and that entry is what makes
    // Spawn record its copies. A template already registered keeps its list: asking for 10 after 5
    // adds nothing.
    auto [entry, added] = pool.pooledObjects.try_emplace(KeyOf(templ));
    if (!added) return;
    if (initialPoolSize <= 0) return;
    // References into the map survive a rehash by a hook that makes another pool.
    std::deque<Key>& list = entry->second;
    // Copies of an inactive template are inactive: their creation waits for the first spawn.
    const bool wasActive = templ.IsActiveSelf();
    templ.SetActive(false);
    const Transform& placement = templ.GetTransform();
    // The size is known to be positive here, so the cast to unsigned cannot wrap to a huge count.
    while (list.size() < static_cast<std::size_t>(initialPoolSize)) {
        GameObject& copy =
            pool.GetEngine().Instantiate(templ, placement.GetPosition(), placement.GetRotation(), &pool.GetTransform());
        list.push_back(KeyOf(copy));
    }
    templ.SetActive(wasActive);
}

// A null result means the template is not registered; an empty list means it is, but has no idle
// copy. Spawn treats the two differently.
std::deque<ObjectPoolByTemplate::Key>* ObjectPoolByTemplate::PoolOf(const GameObject& templ) {
    auto it = pooledObjects.find(KeyOf(templ));
    return it == pooledObjects.end() ? nullptr : &it->second;
}

void ObjectPoolByTemplate::DropDeadCopies(std::deque<Key>& list) {
    std::erase_if(list, [](const Key& k) {
        const GameObject* o = k.Get();
        return !o || o->IsDestroyPending();
    });
}

bool ObjectPoolByTemplate::Holds(const GameObject& obj) const {
    // Pooled copies sit under the pool's object; anything elsewhere is not held.
    if (obj.GetTransform().GetParent() != &GetTransform()) return false;
    // An idle copy has no record of its template, so every list has to be searched.
    const Key key = KeyOf(obj);
    for (const auto& [templ, list] : pooledObjects)
        if (std::find(list.begin(), list.end(), key) != list.end()) return true;
    return false;
}

// ---------------------------------------------------------------- spawning

GameObject& ObjectPoolByTemplate::MakeCopy(GameObject& templ, Transform* parent, Vec3 position, Quat rotation) {
    // Placed before its creation hooks run, then set exactly in local terms.
    const Vec3 worldPosition = parent ? parent->TransformPoint(position) : position;
    const Quat worldRotation = parent ? parent->GetRotation() * rotation : rotation;
    GameObject& copy = templ.GetEngine().Instantiate(templ, worldPosition, worldRotation, parent);
    // For a parent at (10, 0, 0) without rotation or scaling, position (1, 0, 0) creates the copy
    // at world (11, 0, 0), and this line then sets its local position to (1, 0, 0).
    copy.GetTransform().SetLocalPosition(position);
    copy.GetTransform().SetLocalRotation(rotation);
    return copy;
}

void ObjectPoolByTemplate::Record(GameObject& copy, GameObject& templ) {
    // The growing number lets CollectSpawned list copies in spawn order; a reused copy gets a new
    // number each time it goes out.
    spawnedObjects[KeyOf(copy)] = SpawnRecord{KeyOf(templ), nextSpawnOrder++};
}

GameObject& ObjectPoolByTemplate::Spawn(GameObject& templ, Transform* parent, Vec3 position, Quat rotation) {
    ObjectPoolByTemplate& pool = instance(templ.GetEngine());
    std::deque<Key>* list = pool.PoolOf(templ);
    // This copy gets no record, so IsSpawned is false for it and RecycleAll passes it over.
    if (!list) return MakeCopy(templ, parent, position, rotation);
    while (!list->empty()) {
        const Key front = list->front();
        // Taken out before any hook can run, so a nested Spawn cannot hand out the same copy.
        list->pop_front();
        GameObject* copy = front.Get();
        // Destroyed copies, and those about to be, are dropped: a copy waiting
        // for destruction would vanish at the end of the frame in the caller's hands.
        if (!copy || copy->IsDestroyPending()) continue;
        // Recorded first, so the copy's own enable hook sees itself spawned.
        pool.Record(*copy, templ);
        Transform& t = copy->GetTransform();
        t.SetParent(parent, true);
        // Local values are relative to the new parent, so they follow SetParent; both come before
        // activation, so the enable hook sees the final placement.
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        copy->SetActive(true);
        return *copy;
    }
    GameObject& copy = MakeCopy(templ, parent, position, rotation);
    // A fresh copy is recorded once it exists, so hooks run during its creation do not yet see it
    // as spawned, unlike those of a reused copy.
    pool.Record(copy, templ);
    return copy;
}

// The short forms fill in no parent, a zero position or no rotation. Without a parent, the
// position and rotation are world values.
GameObject& ObjectPoolByTemplate::Spawn(GameObject& templ, Transform* parent, Vec3 position) {
    return Spawn(templ, parent, position, Quat::Identity());
}

GameObject& ObjectPoolByTemplate::Spawn(GameObject& templ, Vec3 position, Quat rotation) {
    return Spawn(templ, nullptr, position, rotation);
}

GameObject& ObjectPoolByTemplate::Spawn(GameObject& templ, Transform* parent) {
    return Spawn(templ, parent, Vec3{}, Quat::Identity());
}

GameObject& ObjectPoolByTemplate::Spawn(GameObject& templ, Vec3 position) {
    return Spawn(templ, nullptr, position, Quat::Identity());
}

GameObject& ObjectPoolByTemplate::Spawn(GameObject& templ) { return Spawn(templ, nullptr, Vec3{}, Quat::Identity()); }

// ---------------------------------------------------------------- recycling

void ObjectPoolByTemplate::Recycle(GameObject& obj) { instance(obj.GetEngine()).RecycleCopy(obj); }

void ObjectPoolByTemplate::RecycleCopy(GameObject& obj) {
    auto record = spawnedObjects.find(KeyOf(obj));
    if (record == spawnedObjects.end()) {
        // A copy recycled twice has no record the second time but lies in the pool, so it is left
        // alone instead of destroyed.
        if (!Holds(obj)) GetEngine().Destroy(&obj);  // never spawned here (drawn lines)
        return;
    }
    // Copied out because erasing the record invalidates the iterator.
    const Key templ = record->second.templ;
    spawnedObjects.erase(record);
    // A copy already on its way out (its parent was destroyed) is only
    // forgotten: moving it under the pool would take it out of the dying subtree.
    if (obj.IsDestroyPending()) return;
    // Goes to the back while Spawn takes from the front, so the copy idle longest is reused first.
    // By the time it is deactivated it is listed and sits under the pool, so a disable hook that
    // recycles it again changes nothing.
    pooledObjects[templ].push_back(KeyOf(obj));
    obj.GetTransform().SetParent(&GetTransform(), true);
    obj.SetActive(false);
}

void ObjectPoolByTemplate::RecycleAll(GameObject& templ) {
    ObjectPoolByTemplate& pool = instance(templ.GetEngine());
    const Key key = KeyOf(templ);
    pool.RecycleRecorded(&key);
}

void ObjectPoolByTemplate::RecycleAll(engine::Engine& engine) { instance(engine).RecycleRecorded(nullptr); }

// Null selects the copies of every template. The scratch list is shared within the engine, so a
// nested call from a disable hook works behind the entries of the outer one: if the outer call
// holds 0 to 2, the nested one starts at 3 and trims back to 3.
void ObjectPoolByTemplate::RecycleRecorded(const Key* templ) {
    DropDeadRecords();
    ObjectList& tempList = GetEngine().Local<Scratch>().tempList;
    const std::size_t from = tempList.size();
    CollectSpawned(templ, tempList);
    const std::size_t to = tempList.size();
    // The end is fixed and each key is copied, because a nested call may grow the list and move
    // its storage.
    for (std::size_t i = from; i < to; ++i) {
        // A disable hook of an earlier copy may have recycled this one already.
        const Key copy = tempList[i];
        GameObject* obj = copy.Get();
        if (obj && spawnedObjects.count(copy)) RecycleCopy(*obj);
    }
    tempList.resize(from);
}

// ---------------------------------------------------------------- queries

void ObjectPoolByTemplate::DropDeadRecords() {
    // Only records of copies already gone are dropped. One still waiting for destruction keeps its
    // record and counts as spawned, whereas DropDeadCopies removes such a copy from the idle
    // lists.
    std::erase_if(spawnedObjects, [](const auto& entry) { return !entry.first; });
}

void ObjectPoolByTemplate::CollectSpawned(const Key* templ, ObjectList& out) const {
    const std::size_t from = out.size();
    for (const auto& [copy, record] : spawnedObjects)
        if (!templ || record.templ == *templ) out.push_back(copy);
    // Sorts just the part added here, so entries the caller already had keep their places: new
    // copies numbered 7, 3, 5 come out as 3, 5, 7.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(from), out.end(),
              [this](const Key& a, const Key& b) { return spawnedObjects.at(a).order < spawnedObjects.at(b).order; });
}

bool ObjectPoolByTemplate::IsSpawned(const GameObject& obj) {
    return instance(obj.GetEngine()).spawnedObjects.count(KeyOf(obj)) > 0;
}

int ObjectPoolByTemplate::CountPooled(GameObject& templ) {
    std::deque<Key>* list = instance(templ.GetEngine()).PoolOf(templ);
    if (!list) return 0;
    // Cleared first, so the count covers copies that Spawn could really hand out.
    DropDeadCopies(*list);
    return static_cast<int>(list->size());
}

int ObjectPoolByTemplate::CountSpawned(GameObject& templ) {
    ObjectPoolByTemplate& pool = instance(templ.GetEngine());
    pool.DropDeadRecords();
    const Key key = KeyOf(templ);
    return static_cast<int>(std::count_if(pool.spawnedObjects.begin(), pool.spawnedObjects.end(),
                                          [&](const auto& entry) { return entry.second.templ == key; }));
}

int ObjectPoolByTemplate::CountAllPooled(engine::Engine& engine) {
    int count = 0;
    for (auto& [templ, list] : instance(engine).pooledObjects) {
        DropDeadCopies(list);
        count += static_cast<int>(list.size());
    }
    return count;
}

ObjectPoolByTemplate::ObjectList& ObjectPoolByTemplate::GetPooled(GameObject& templ, ObjectList& list,
                                                                  bool appendList) {
    if (!appendList) list.clear();
    if (std::deque<Key>* pooled = instance(templ.GetEngine()).PoolOf(templ)) {
        DropDeadCopies(*pooled);
        // Front of the queue first, so the first entry added is the next to be spawned. The copies
        // stay in the pool.
        list.insert(list.end(), pooled->begin(), pooled->end());
    }
    return list;
}

ObjectPoolByTemplate::ObjectList ObjectPoolByTemplate::GetPooled(GameObject& templ) {
    ObjectList list;
    return GetPooled(templ, list, false);
}

ObjectPoolByTemplate::ObjectList& ObjectPoolByTemplate::GetSpawned(GameObject& templ, ObjectList& list,
                                                                   bool appendList) {
    if (!appendList) list.clear();
    ObjectPoolByTemplate& pool = instance(templ.GetEngine());
    pool.DropDeadRecords();
    const Key key = KeyOf(templ);
    pool.CollectSpawned(&key, list);
    return list;
}

ObjectPoolByTemplate::ObjectList ObjectPoolByTemplate::GetSpawned(GameObject& templ) {
    ObjectList list;
    return GetSpawned(templ, list, false);
}

// ---------------------------------------------------------------- destruction

void ObjectPoolByTemplate::DestroyPooled(GameObject& templ) {
    std::deque<Key>* list = instance(templ.GetEngine()).PoolOf(templ);
    if (!list) return;
    engine::Engine& engine = templ.GetEngine();
    for (const Key& copy : *list) engine.Destroy(copy.Get());
    // The emptied list stays in the table, so the template remains registered and later spawns are
    // still recorded. Copies in use are not touched.
    list->clear();
}

void ObjectPoolByTemplate::DestroyAll(GameObject& templ) {
    // Recycling comes first so that copies in use join the idle list and are destroyed with it: 3
    // in use and 2 idle make 5. In the reverse order those 3 would survive as idle copies.
    RecycleAll(templ);
    DestroyPooled(templ);
}

}  // namespace VornGames
