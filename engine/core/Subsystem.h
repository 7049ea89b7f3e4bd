#pragma once
// A part of the engine that takes its turn in the frame (input, physics,
// tweens, particles, layout, rendering). Subsystems run in the order added.

namespace engine {

class Engine;
class Scene;

class Subsystem {
public:
    virtual ~Subsystem() = default;

    virtual void OnInput(Engine&) {}          // step 1: read input, dispatch UI pointer events
    virtual void OnFixedStep(Engine&) {}      // step 3, after the fixed-step hooks: physics and contacts
    virtual void OnLateFrame(Engine&) {}      // step 6: tweens, then particles
    virtual void OnRender(Engine&) {}         // step 7: layout, then drawing
    virtual void OnPresent(Engine&) {}        // after step 8, unless the frame ended in a scene replacement
    virtual void OnSceneLoaded(Engine&, Scene&) {}  // after a replacement, before the new scene's hooks
};

}  // namespace engine
