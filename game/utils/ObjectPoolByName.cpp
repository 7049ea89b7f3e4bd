/*
 * Reuses scene objects by name: parking files an object under its current name and deactivates it,
 * and a request takes the oldest usable one of that name or copies the template. The name is the
 * sole link between a copy and its queue, so an object renamed while in use is parked under the
 * new name.
 */
#include "game/utils/ObjectPoolByName.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace SO {
namespace {

// An object waiting for destruction still answers through its handle, so a filled handle alone is
// not enough.
bool Usable(const engine::Handle<engine::GameObject>& h) {
    const engine::GameObject* o = h.Get();
    return o && !o->IsDestroyPending();
}

}  // namespace

void ObjectPoolByName::Awake() {
    engine::Handle<ObjectPoolByName>& instance = VornGames::EngineInstance<ObjectPoolByName>::In(GetEngine());
    if (!instance) instance = engine::Handle<ObjectPoolByName>(this);
}

engine::GameObject& ObjectPoolByName::GetSceneObject(const engine::GameObject& obj) {
    if (auto found = objectPool.find(obj.GetName()); found != objectPool.end()) {
        auto& queue = found->second;
        // Each handle leaves the queue before it is tested, so dead ones are cleared on the way:
        // from [dead, A, B] the caller gets A and [B] remains.
        while (!queue.empty()) {
            const engine::Handle<engine::GameObject> front = queue.front();
            queue.pop_front();
            if (!Usable(front)) continue;  // destroyed while parked
            front->SetActive(true);
            return *front;
        }
    }
    return CreateNewObject(obj);
}

engine::GameObject& ObjectPoolByName::CreateNewObject(const engine::GameObject& obj) {
    engine::GameObject& copy = GetEngine().Instantiate(obj);
    // Without the template's exact name the copy would later be parked under another key and not
    // be found for this template.
    copy.SetName(obj.GetName());
    return copy;
}

bool ObjectPoolByName::IsParked(const engine::GameObject& obj) const {
    const auto found = objectPool.find(obj.GetName());
    if (found == objectPool.end()) return false;
    const engine::Handle<engine::GameObject> h(const_cast<engine::GameObject&>(obj));
    return std::find(found->second.begin(), found->second.end(), h) != found->second.end();
}

void ObjectPoolByName::PoolSceneObject(engine::GameObject& obj) {
    if (obj.IsDestroyPending() || IsParked(obj)) return;
    // Queued before it is deactivated, so a disable hook that parks it again finds it already
    // there.
    objectPool[obj.GetName()].emplace_back(obj);
    obj.SetActive(false);
}

int ObjectPoolByName::ParkedCount(const std::string& name) const {
    const auto found = objectPool.find(name);
    if (found == objectPool.end()) return 0;
    // Dead handles are left out of the count but stay queued until GetSceneObject reaches them.
    return static_cast<int>(std::count_if(found->second.begin(), found->second.end(), Usable));
}

}  // namespace SO
