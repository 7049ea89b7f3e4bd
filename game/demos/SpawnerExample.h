#pragma once
// Demo of the generic pool: a primary press pulls a cube, a secondary press a
// sphere, each at the spawner and at rest. Each time the spawner is enabled
// it makes two new pools (five cubes parked, no spheres); objects out of an
// earlier pool keep returning to that one.

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "game/utils/ObjectPoolVorn.h"
#include "game/utils/PoolObject.h"

#include <memory>

namespace SO::ObjectPoolButBetter {

class SpawnerExample : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SpawnerExample>& t) {
        t.Field("cubeTemplate", &SpawnerExample::cubeTemplate)
            .Field("sphereTemplate", &SpawnerExample::sphereTemplate)
            .Field("number", &SpawnerExample::number);
    }

    // The pools of the engine's last enabled spawner (empty before the first).
    [[nodiscard]] static const std::shared_ptr<ObjectPoolVorn<PoolObject>>& CubePool(engine::Engine& engine) {
        return engine.Local<Pools>()._cubePool;
    }
    [[nodiscard]] static const std::shared_ptr<ObjectPoolVorn<PoolObject>>& SpherePool(engine::Engine& engine) {
        return engine.Local<Pools>()._spherePool;
    }

    void OnEnable() override;
    void Update() override;

private:
    void OnPull(PoolObject&) {}
    void OnPush(PoolObject&) {}
    void SpawnAtRest(ObjectPoolVorn<PoolObject>& pool);

    // Shared by the spawners of one engine, as the demo shares them.
    struct Pools {
        std::shared_ptr<ObjectPoolVorn<PoolObject>> _cubePool;
        std::shared_ptr<ObjectPoolVorn<PoolObject>> _spherePool;
    };

    engine::Handle<engine::GameObject> cubeTemplate;
    engine::Handle<engine::GameObject> sphereTemplate;
    int number = 0;  // editor field, not read
};

}  // namespace SO::ObjectPoolButBetter
