#pragma once
// Example: the object slides sideways with a held finger, within x -3..3.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class PlayerMovementHoldExample : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayerMovementHoldExample>&) {}
    void Update() override;
};
