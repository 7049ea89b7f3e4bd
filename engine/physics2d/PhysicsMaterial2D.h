#pragma once
// Surface settings shared by colliders: a data asset in assets/data, or made in code.

#include "engine/core/DataAsset.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class PhysicsMaterial2D : public DataAsset {
public:
    float friction = 0.4f;    // Coulomb friction; pairs mix as sqrt(a * b)
    float bounciness = 0.0f;  // restitution, 0 (no bounce) to 1; pairs take the larger

    static void Reflect(TypeBuilder<PhysicsMaterial2D>& t) {
        t.Field("friction", &PhysicsMaterial2D::friction).Field("bounciness", &PhysicsMaterial2D::bounciness);
    }
};

}  // namespace engine
