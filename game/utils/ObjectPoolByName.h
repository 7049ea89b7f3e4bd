#pragma once
// Parks inactive scene objects in first-in, first-out queues keyed by the
// object's name, and hands them out again before making new copies.
//
//   GameObject& coin = ObjectPoolByName::Instance(engine)->GetSceneObject(coinTemplate);
//   ObjectPoolByName::Instance(engine)->PoolSceneObject(coin);   // parked, inactive
//
// Queues hold handles: a parked object destroyed by anything else is passed
// over when its turn comes, and an object waiting for destruction or already
// parked is not parked (again).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/utils/EngineInstance.h"

#include <deque>
#include <map>
#include <string>

namespace SO {

class ObjectPoolByName : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ObjectPoolByName>&) {}

    // The first pool created and still alive, or empty.
    [[nodiscard]] static engine::Handle<ObjectPoolByName> Instance(engine::Engine& engine) {
        return VornGames::EngineInstance<ObjectPoolByName>::In(engine);
    }

    // The oldest parked object named as `obj`, made active; else a new copy of
    // `obj` named exactly as it (active if `obj` is).
    engine::GameObject& GetSceneObject(const engine::GameObject& obj);
    // Parks `obj` at the back of the queue of its name and makes it inactive.
    void PoolSceneObject(engine::GameObject& obj);

    // Parked objects under `name` that are still there.
    [[nodiscard]] int ParkedCount(const std::string& name) const;

    void Awake() override;

private:
    engine::GameObject& CreateNewObject(const engine::GameObject& obj);
    [[nodiscard]] bool IsParked(const engine::GameObject& obj) const;

    std::map<std::string, std::deque<engine::Handle<engine::GameObject>>, std::less<>> objectPool;
};

}  // namespace SO
