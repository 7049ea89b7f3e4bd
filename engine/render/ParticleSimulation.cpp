/*
 * Steps the enabled particle systems once per late frame by the frame's delta time, refilling its
 * list each time. Of finds the engine's instance or adds one, so repeated calls share it.
 */
#include "engine/render/ParticleSimulation.h"

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

ParticleSimulation& ParticleSimulation::Of(Engine& engine) {
    if (auto* simulation = engine.GetSubsystem<ParticleSimulation>()) return *simulation;
    return engine.AddSubsystem<ParticleSimulation>();
}

void ParticleSimulation::OnLateFrame(Engine& engine) {
    const float dt = engine.GetTime().deltaTime;
    engine.FindObjectsOfType(systems_);
    for (ParticleSystem* ps : systems_)
        if (ps->IsEnabled()) ps->Simulate(dt);
}

}  // namespace engine
