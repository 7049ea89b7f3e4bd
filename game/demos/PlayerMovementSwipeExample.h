#pragma once
// Example: swipes move the object between five lanes three units apart, while
// it walks forward at two units a second.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class PlayerMovementSwipeExample : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayerMovementSwipeExample>&) {}
    void Update() override;
};
