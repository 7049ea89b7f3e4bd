/*
 * Paint asks Same whether style, transform and feather equal the stored key. If they do, it
 * appends the kept triangles to the list; if not, it paints through PaintShape and gives Keep the
 * list sizes noted beforehand, from which Keep copies out the newly added part.
 */
#include "engine/render/ShapeCache.h"

namespace engine {

namespace {

bool SameMap(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace

bool ShapeCache::Same(const ShapeStyle& style, const Affine2& toScreen, float feather) const {
    return valid_ && key_.style.Paints(style, feather) && SameMap(key_.toScreen, toScreen);
}

void ShapeCache::Paint(DrawList& list, const ShapeStyle& style, const Affine2& localToScreen) {
    lastKept_ = Same(style, localToScreen, list.GetFeather());
    if (lastKept_) {
        list.AddTriangles(vertices_, indices_);
        return;
    }
    // Read before PaintShape appends: these sizes mark where the shape's own data will begin.
    const std::size_t firstVertex = list.Vertices().size();
    const std::size_t firstIndex = list.Indices().size();
    const std::size_t commands = list.Commands().size();
    PaintShape(list, style, localToScreen);
    key_ = {ShapeKey(style, list.GetFeather()), localToScreen};
    Keep(list, firstVertex, firstIndex, commands);
}

void ShapeCache::Keep(const DrawList& list, std::size_t firstVertex, std::size_t firstIndex, std::size_t commands) {
    // Kept only when the shape went into a single plain command: its indices
    // are then relative to that command's first vertex.
    valid_ = false;
    const auto& all = list.Commands();
    if (all.empty() || all.size() > commands + 1) return;
    const DrawCommand& cmd = all.back();
    if (cmd.image != kNoImage || cmd.clipped || cmd.firstVertex > firstVertex || cmd.firstIndex > firstIndex) return;
    // If the shape begins 40 vertices into its command, base is 40 and a list index of 42 is kept
    // as 2.
    const int base = static_cast<int>(firstVertex - cmd.firstVertex);
    vertices_.assign(list.Vertices().begin() + static_cast<std::ptrdiff_t>(firstVertex), list.Vertices().end());
    indices_.clear();
    for (auto i = list.Indices().begin() + static_cast<std::ptrdiff_t>(firstIndex); i != list.Indices().end(); ++i)
        indices_.push_back(*i - base);
    // A shape that added no vertices is not kept, so it goes through PaintShape again.
    valid_ = !vertices_.empty();
}

}  // namespace engine
