#pragma once
// Padding inside a layout group, in the group's own units.

#include "engine/core/TypeRegistry.h"

namespace engine {

struct RectOffset {
    float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;

    static void Reflect(TypeBuilder<RectOffset>& t) {
        t.Field("left", &RectOffset::left).Field("right", &RectOffset::right).Field("top", &RectOffset::top).Field("bottom", &RectOffset::bottom);
    }
    [[nodiscard]] constexpr float Horizontal() const { return left + right; }
    [[nodiscard]] constexpr float Vertical() const { return top + bottom; }
};

}  // namespace engine
