#pragma once
// A pin the player pulls out sideways. It slides along x only, from where it
// starts to the right, as far as its box collider is wide less maxXPosClamp,
// following the holding finger at no more than boltDragSpeed; it stays where it
// is let go. The input reader hands it the touch (IClickable).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneIssues.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "game/input/IClickable.h"

namespace VornGames {

class BoltHandler : public engine::Component, public IClickable {
public:
    static void Reflect(engine::TypeBuilder<BoltHandler>& t);
    // For the scene checks: a pin needs a collider of its own for the finger to
    // take, and a bar (a box collider on it or a child) that sets its travel.
    void CheckScene(engine::SceneIssues& issues) const;

    // The travel, world x; fixed on the first frame.
    [[nodiscard]] float MinX() const { return minX; }
    [[nodiscard]] float MaxX() const { return maxX; }

protected:
    void Awake() override;
    void Start() override;

private:
    // A touch alone does not move the pin.
    void OnFirstScreenTouch(engine::Vec3 /*mouseWorldPosition*/) override {}
    void OnFirstScreenTouchOngoing(engine::Vec3 mouseWorldPosition) override;
    void ClampBoltMovement();

    float maxXPosClamp = 0.0f;     // world units taken off the right end of the travel
    float boltDragSpeed = 150.0f;  // world units per second
    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::BoxCollider2D> boxCollider;
    float minX = 0.0f;
    float maxX = 0.0f;
};

}  // namespace VornGames
