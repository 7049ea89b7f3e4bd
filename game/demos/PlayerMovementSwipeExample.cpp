/*
 * Asks for a lane move and then adds the forward step, every frame.
 */
#include "game/demos/PlayerMovementSwipeExample.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/utils/VornUtility.h"

void PlayerMovementSwipeExample::Update() {
    // Two steps of 3 each way reach 6 units either side of the starting lane.
    VornUtility::SwipeToMoveInput(GetTransform(), 3.0f, 0.2f, 2.0f, 2.0f);
    engine::Transform& t = GetTransform();
    const engine::Vec3 forward = t.GetRotation() * engine::Vec3{0.0f, 0.0f, 1.0f};
    t.Translate(forward * (2.0f * GetEngine().GetTime().deltaTime));
}
