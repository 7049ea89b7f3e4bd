#pragma once
// Decides which fixture pairs may touch from the layers of their colliders'
// objects. Box2D's own filter has 16 bits; the project has 32 layers.

#include <box2d/box2d.h>

#include <cstdint>

namespace engine {

class LayerTable;
class ObjectRegistry;

class LayerContactFilter : public b2ContactFilter {
public:
    LayerContactFilter(const LayerTable& layers, const ObjectRegistry& registry) : layers_(&layers), registry_(&registry) {}

    bool ShouldCollide(b2Fixture* fixtureA, b2Fixture* fixtureB) override;

private:
    [[nodiscard]] int LayerOf(b2Fixture& fixture) const;

    const LayerTable* layers_;  // the engine's, which outlives its physics
    const ObjectRegistry* registry_;  // the engine's, which outlives its physics
};

}  // namespace engine
