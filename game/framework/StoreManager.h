#pragma once
// Holds its object at the world origin with no local rotation, every frame.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

class StoreManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StoreManager>&) {}
    void Update() override;
};
