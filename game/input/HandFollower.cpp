/*
 * Moves its object by distance along whichever path currentPath names. Update adds to
 * distanceTravelled each frame, and ChangePathToPinPulling swaps path and speed together.
 */
#include "game/input/HandFollower.h"

#include "engine/core/Engine.h"
#include "engine/path/PathCreator.h"
#include "engine/render/SpriteRenderer.h"

namespace VornGames {

void HandFollower::Reflect(engine::TypeBuilder<HandFollower>& t) {
    t.Field("drawingPath", &HandFollower::drawingPath)
        .Field("pullingPath", &HandFollower::pullingPath)
        .Field("speed", &HandFollower::speed)
        .Field("currentPath", &HandFollower::currentPath)
        .Field("distanceTravelled", &HandFollower::distanceTravelled);
}

// Replaces any currentPath loaded through the reflected field.
void HandFollower::Awake() { currentPath = drawingPath; }

void HandFollower::Update() {
    distanceTravelled += speed * GetEngine().GetTime().deltaTime;
    if (const engine::PathCreator* path = currentPath.Get()) {
        // The distance itself keeps growing; Loop wraps it, so on a path 10 long a distance of 12
        // gives the point at 2.
        GetTransform().SetPosition(path->GetPointAtDistance(distanceTravelled, engine::EndOfPathInstruction::Loop));
    }
}

void HandFollower::ChangePathToPinPulling() {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetFlipX(false);
    speed = kPullingSpeed;
    currentPath = pullingPath;
    // Otherwise the hand would join the new path at the distance gathered on the old one.
    distanceTravelled = 0.0f;
}

}  // namespace VornGames
