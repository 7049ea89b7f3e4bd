// The movement input of VornUtility: one-line access to the gesture kit for
// player scripts. Its other operations are in game/utils/VornUtility.cpp.

#include "game/utils/VornUtility.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/demos/InputManager.h"
#include "game/demos/JoystickMovement.h"

#include <cmath>

using VornGames::InputSystem::InputManager;
using VornGames::InputSystem::JoystickMovement;

namespace {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;

}  // namespace

// Works by angle: the stick's direction in degrees, less the camera's yaw, becomes a unit vector
// on the ground, its y standing for world z. Length is always 1 while the stick moves, so a slight
// push and a full one return the same size. Stick (0, 1) is 90 degrees; a camera yaw of 90 leaves
// 0, so the result is (1, 0) and the player's yaw becomes 90.
engine::Vec2 VornUtility::VornJoystickInput(engine::Transform& playerTransform, bool canRotate) {
    JoystickMovement* joystick = JoystickMovement::Instance(playerTransform.GetEngine()).Get();
    if (!joystick) {
        engine::log::Error(
            "JoystickMovement is not assigned on the joystick template object. Please assign it to use the joystick.");
        // The same zero vector an idle stick gives, so callers see no movement.
        return {};
    }
    // Leaving before the rotation keeps the player's last heading once the stick is let go.
    if (!joystick->IsMoving()) return {};
    const engine::Vec2 v = joystick->joystickVector;
    float degrees = std::atan2(v.y, v.x) * kRadToDeg;
    // With no main camera the stick's angle is taken in world axes.
    if (const engine::Camera* camera = engine::Camera::Main(playerTransform.GetEngine()))
        degrees -= camera->GetTransform().GetEulerAngles().y;
    const float a = degrees * kDegToRad;
    const engine::Vec2 facing{std::cos(a), std::sin(a)};
    // Facing (cos a, 0, sin a): a turn about y that takes forward (0, 0, 1) there.
    if (canRotate) playerTransform.SetRotation(engine::Quat::Euler(0.0f, std::atan2(facing.x, facing.y) * kRadToDeg, 0.0f));
    return facing;
}

engine::Vec3 VornUtility::HoldToMoveHorizontalInput(engine::Transform& playerTransform, float minX, float maxX,
                                                    float xSpeed) {
    InputManager& input = *InputManager::Instance(playerTransform.GetEngine());
    return input.HoldToMoveHorizontalInput(playerTransform, minX, maxX, xSpeed);
}

void VornUtility::SwipeToMoveInput(engine::Transform& playerTransform, float unitDistance, float duration,
                                   float leftSwipeLimit, float rightSwipeLimit) {
    InputManager& input = *InputManager::Instance(playerTransform.GetEngine());
    input.SwipeToMoveInput(playerTransform, unitDistance, duration, leftSwipeLimit, rightSwipeLimit);
}
