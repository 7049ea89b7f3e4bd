/*
 * Resolves each fixture's user data to a collider through the registry, then lets the layer table
 * judge the two objects' current layers.
 */
#include "engine/physics2d/LayerContactFilter.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/core/LayerTable.h"
#include "engine/physics2d/PhysicsId.h"

namespace engine {

int LayerContactFilter::LayerOf(b2Fixture& fixture) const {
    const Collider2D* collider = Collider2D::FromUserData(fixture.GetUserData().pointer, *registry_);
    return collider ? collider->GetGameObject().GetLayer() : -1;
}

bool LayerContactFilter::ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) {
    const int a = LayerOf(*fixtureA);
    const int b = LayerOf(*fixtureB);
    // A fixture without a collider gives -1, which refuses the pair before the table is asked.
    return a >= 0 && b >= 0 && layers_->Collide(a, b);
}

}  // namespace engine
