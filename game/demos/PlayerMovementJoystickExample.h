#pragma once
// Example: the object's 3D body moves along the joystick's direction on the
// ground plane (x, z), at one unit a second, facing where it goes.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics3d/Rigidbody3D.h"

class PlayerMovementJoystickExample : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayerMovementJoystickExample>&) {}
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Rigidbody3D> rb;
};
