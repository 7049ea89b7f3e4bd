/*
 * Moves a pin towards the holding finger's x, within a travel measured once. Awake finds the
 * transform and the bar's box, Start derives minX and maxX from them, and each touch move then
 * takes one speed-limited step.
 */
#include "game/input/BoltHandler.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Collider2D.h"
#include "game/utils/ExtensionMethods.h"

namespace VornGames {

void BoltHandler::Reflect(engine::TypeBuilder<BoltHandler>& t) {
    t.Field("maxXPosClamp", &BoltHandler::maxXPosClamp)
        .Field("boltDragSpeed", &BoltHandler::boltDragSpeed)
        .Field("_transform", &BoltHandler::_transform)
        .Field("boxCollider", &BoltHandler::boxCollider)
        .Field("minX", &BoltHandler::minX)
        .Field("maxX", &BoltHandler::maxX)
        .SceneCheck(&BoltHandler::CheckScene);
}

void BoltHandler::CheckScene(engine::SceneIssues& issues) const {
    // The input reader looks for the clickable on the very object its ray hits, so a collider on a
    // child would not lead the touch to this pin.
    if (!GetGameObject().GetComponent<engine::Collider2D>())
        issues.Error({}, "the pin has no collider of its own: a finger can never take it");
    if (!GetGameObject().GetComponentInChildren<engine::BoxCollider2D>(true))
        issues.Error({}, "the pin has no bar: no box collider on it or a child to hold the balls and set its travel");
}

void BoltHandler::Awake() {
    _transform = GetTransform();
    boxCollider = GetGameObject().GetComponentInChildren<engine::BoxCollider2D>(true);
}

void BoltHandler::Start() { ClampBoltMovement(); }

// Needs the handles set in Awake. A pin starting at x 2 with a box 3 wide and a maxXPosClamp of
// 0.5 gets minX 2 and maxX 4.5.
void BoltHandler::ClampBoltMovement() {
    minX = _transform->GetPosition().x;
    maxX = minX + boxCollider->GetBounds().Size().x - maxXPosClamp;
}

// Left of the start gives the start, right of maxX gives maxX (checked in that
// order, so a clamp wider than the box sends the pin to maxX, left of its start).
void BoltHandler::OnFirstScreenTouchOngoing(engine::Vec3 mouseWorldPosition) {
    float x = mouseWorldPosition.x;
    if (x < minX) x = minX;
    else if (x > maxX) x = maxX;
    engine::Transform& placement = *_transform;
    const engine::Vec3 from = placement.GetPosition();
    const engine::Vec3 target = Utils::ExtensionMethods::GetAxisPosition(from, x);
    // At a speed of 150 and a frame of 0.02 seconds the pin covers at most 3 units.
    const float step = boltDragSpeed * GetEngine().GetTime().deltaTime;
    const engine::Vec3 towards = target - from;
    const float distance = towards.Length();
    // Within one step the pin lands exactly on the target instead of overshooting; a pin already
    // there takes this branch too, which keeps a distance of 0 out of the division.
    placement.SetPosition(distance <= step ? target : from + towards * (step / distance));
}

}  // namespace VornGames
