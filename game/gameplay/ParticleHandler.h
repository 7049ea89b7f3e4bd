#pragma once
// On a pooled effect (the water boil): plays the effect whenever it is taken from
// the pool and gives the object back to the pool once its particles have died out.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"

namespace VornGames {

class ParticleHandler : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Handle<engine::ParticleSystem> waterBoiling;
};

}  // namespace VornGames
