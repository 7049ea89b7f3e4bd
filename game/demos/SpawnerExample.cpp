/*
 * Creates a cube pool and a sphere pool when enabled, and pulls a shape to its own position on
 * each press, button 0 for cubes and 1 for spheres.
 */
#include "game/demos/SpawnerExample.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Rigidbody3D.h"

namespace SO::ObjectPoolButBetter {

void SpawnerExample::OnEnable() {
    // The callbacks hold a handle, so a pool outliving this spawner calls nothing dead.
    const engine::Handle<SpawnerExample> self(this);
    auto onPull = [self](PoolObject& p) { if (auto* s = self.Get()) s->OnPull(p); };
    auto onPush = [self](PoolObject& p) { if (auto* s = self.Get()) s->OnPush(p); };
    // The pools live in engine-local storage, so enabling again, or enabling another spawner in
    // the same engine, replaces them.
    Pools& pools = GetEngine().Local<Pools>();
    pools._cubePool = ObjectPoolVorn<PoolObject>::Create(*cubeTemplate, onPull, onPush, 5);
    // Spheres are created without callbacks, so OnPull and OnPush run for cubes only.
    pools._spherePool = ObjectPoolVorn<PoolObject>::Create(*sphereTemplate, 0);
}

void SpawnerExample::Update() {
    const engine::Input& input = engine::Input::Of(GetEngine());
    const Pools& pools = GetEngine().Local<Pools>();
    if (input.GetMouseButtonDown(0) && pools._cubePool) SpawnAtRest(*pools._cubePool);
    if (input.GetMouseButtonDown(1) && pools._spherePool) SpawnAtRest(*pools._spherePool);
}

void SpawnerExample::SpawnAtRest(ObjectPoolVorn<PoolObject>& pool) {
    PoolObject& shape = pool.Pull(GetTransform().GetPosition());
    // A reused shape may still carry speed from its last use, so it is stopped here.
    if (auto* body = shape.GetComponent<engine::Rigidbody3D>()) body->SetVelocity({});
}

}  // namespace SO::ObjectPoolButBetter
