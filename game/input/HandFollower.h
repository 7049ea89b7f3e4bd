#pragma once
// The tutorial's hand: it glides along the drawing path without end, until the
// tutorial switches it to the pin-pulling path.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/path/PathCreator.h"

namespace VornGames {

class HandFollower : public engine::Component {
public:
    static constexpr float kPullingSpeed = 15.0f;  // world units per second

    static void Reflect(engine::TypeBuilder<HandFollower>& t);

    // Unflips the hand and starts the pulling path from its beginning, at kPullingSpeed.
    void ChangePathToPinPulling();

    [[nodiscard]] const engine::PathCreator* CurrentPath() const { return currentPath.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::PathCreator> drawingPath;
    engine::Handle<engine::PathCreator> pullingPath;
    float speed = 0.0f;  // world units per second along the path
    engine::Handle<engine::PathCreator> currentPath;
    float distanceTravelled = 0.0f;
};

}  // namespace VornGames
