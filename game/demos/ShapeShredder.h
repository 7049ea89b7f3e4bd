#pragma once
// Disables whatever enters its 3D trigger; a pulled PoolObject thereby goes
// back to its pool.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace SO::ObjectPoolButBetter {

class ShapeShredder : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShapeShredder>&) {}
    void OnTriggerEnter(engine::Collider3D& other) override;
};

}  // namespace SO::ObjectPoolButBetter
