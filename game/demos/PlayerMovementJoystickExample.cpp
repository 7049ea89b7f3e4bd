/*
 * Caches the body in Start, then sets its velocity from the joystick every frame.
 */
#include "game/demos/PlayerMovementJoystickExample.h"

#include "engine/core/GameObject.h"
#include "game/utils/VornUtility.h"

void PlayerMovementJoystickExample::Start() { rb = GetComponent<engine::Rigidbody3D>(); }

void PlayerMovementJoystickExample::Update() {
    const engine::Vec2 v = VornUtility::VornJoystickInput(GetTransform(), true);
    // The stick's y becomes z, and any vertical speed of the body is replaced by 0.
    rb->SetVelocity({v.x, 0.0f, v.y});
}
