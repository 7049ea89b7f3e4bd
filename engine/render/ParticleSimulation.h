#pragma once
// Step 6 for particles: every enabled particle system on an active object
// advances by the frame's scaled time, after the tweens. Made on first use by
// the first particle system enabled in an engine, so particles live and die in
// every engine, headless ones and ones without a Renderer included.

#include "engine/core/Subsystem.h"

#include <vector>

namespace engine {

class ParticleSystem;

class ParticleSimulation final : public Subsystem {
public:
    // The engine's simulation, added (after the subsystems already there) when missing.
    [[nodiscard]] static ParticleSimulation& Of(Engine& engine);

    void OnLateFrame(Engine& engine) override;

private:
    std::vector<ParticleSystem*> systems_;  // this frame's, reused
};

}  // namespace engine
