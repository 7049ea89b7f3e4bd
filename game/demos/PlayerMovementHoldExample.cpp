/*
 * Writes the returned position back each frame, with 30 as the speed factor.
 */
#include "game/demos/PlayerMovementHoldExample.h"

#include "engine/core/Transform.h"
#include "game/utils/VornUtility.h"

void PlayerMovementHoldExample::Update() {
    GetTransform().SetPosition(VornUtility::HoldToMoveHorizontalInput(GetTransform(), -3.0f, 3.0f, 30.0f));
}
