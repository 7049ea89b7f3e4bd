#pragma once
// Paints one sprite shape and keeps its triangles: when the next frame asks for
// the same shape in the same place (a ball at rest, a cup, a pin), they are
// copied back instead of being tessellated again, anti-aliased fringe and all.

#include "engine/render/DrawList.h"
#include "engine/render/ShapeKey.h"

#include <vector>

namespace engine {

class ShapeCache {
public:
    void Paint(DrawList& list, const ShapeStyle& style, const Affine2& localToScreen);

    // Whether the last Paint copied kept triangles (for tests and benchmarks).
    [[nodiscard]] bool LastWasKept() const { return lastKept_; }

private:
    struct Key {
        ShapeKey style;
        Affine2 toScreen;
    };
    [[nodiscard]] bool Same(const ShapeStyle& style, const Affine2& toScreen, float feather) const;
    void Keep(const DrawList& list, std::size_t firstVertex, std::size_t firstIndex, std::size_t commands);

    Key key_;
    bool valid_ = false;
    bool lastKept_ = false;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;  // into vertices_
};

}  // namespace engine
