/*
 * Ties a particle effect to its object's enabled state and recycles the object when the effect is
 * over.
 */
#include "game/gameplay/ParticleHandler.h"

#include "engine/core/GameObject.h"
#include "game/utils/ObjectPoolExtensions.h"

namespace VornGames {

void ParticleHandler::Awake() { waterBoiling = GetComponent<engine::ParticleSystem>(); }

void ParticleHandler::OnEnable() {
    if (auto* effect = waterBoiling.Get()) effect->Play(true);
}

void ParticleHandler::OnDisable() {
    if (auto* effect = waterBoiling.Get()) effect->Stop(true);
}

void ParticleHandler::Update() {
    const auto* effect = waterBoiling.Get();
    // Without a particle system the test fails, so the object is never recycled from here.
    if (effect && !effect->IsAlive(true)) ObjectPoolExtensions::Recycle(GetGameObject());
}

}  // namespace VornGames
