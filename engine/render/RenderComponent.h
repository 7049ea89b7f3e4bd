#pragma once
// Base of the components the renderer draws each frame: sprites, lines,
// meshes, particles and world text. Drawn in ascending sorting order, then
// from far to near (larger z first), then in creation order.

#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"

namespace engine {

class RenderComponent : public Component {
public:
    [[nodiscard]] int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    // Appends this frame's shapes to `ctx.list`. Called only while active and enabled.
    virtual void Draw(DrawContext& ctx) = 0;

protected:
    int sortingOrder = 0;
};

}  // namespace engine
