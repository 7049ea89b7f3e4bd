/*
 * Saves a shape's finished triangles and adds them again while nothing about it has changed. Paint
 * compares the style, transform and feather with the stored key; on a match it appends the kept
 * triangles, otherwise it paints afresh, stores the new key and lets Keep copy what was added to
 * the list.
 */
#include "engine/render/ShapeCache.h"

namespace engine {

namespace {

bool SameMap(const Affine2& x, const Affine2& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

bool SameColor(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }

}  // namespace

// Floats are compared exactly, so the smallest change of transform causes a repaint. Any style
// field that affects the painting must be compared here and stored in Paint, or an outdated shape
// would be drawn.
bool ShapeCache::Same(const ShapeStyle& style, const Affine2& toScreen, float feather) const {
    return valid_ && key_.shape == style.shape && SameColor(key_.color, style.color) && key_.size == style.size &&
           key_.cornerRadius == style.cornerRadius && key_.flipX == style.flipX && key_.flipY == style.flipY &&
           key_.flag == style.flag && key_.mark == style.mark && SameColor(key_.markColor, style.markColor) &&
           SameMap(key_.toScreen, toScreen) && key_.feather == feather;
}

void ShapeCache::Paint(DrawList& list, const ShapeStyle& style, const Affine2& localToScreen) {
    lastKept_ = Same(style, localToScreen, list.GetFeather());
    if (lastKept_) {
        list.AddTriangles(vertices_, indices_);
        return;
    }
    // These sizes mark where the shape's own data will begin, so they must be read before
    // painting.
    const std::size_t firstVertex = list.Vertices().size();
    const std::size_t firstIndex = list.Indices().size();
    const std::size_t commands = list.Commands().size();
    PaintShape(list, style, localToScreen);
    // The key is stored even if Keep then refuses the shape; `valid_` stays false, so it cannot
    // match.
    key_ = {style.shape, style.color, style.size, style.cornerRadius, style.flipX, style.flipY,
            std::string(style.flag), style.mark, style.markColor, localToScreen, list.GetFeather()};
    Keep(list, firstVertex, firstIndex, commands);
}

void ShapeCache::Keep(const DrawList& list, std::size_t firstVertex, std::size_t firstIndex, std::size_t commands) {
    // Kept only when the shape went into a single plain command: its indices
    // are then relative to that command's first vertex.
    valid_ = false;
    const auto& all = list.Commands();
    if (all.empty() || all.size() > commands + 1) return;
    const DrawCommand& cmd = all.back();
    // A command starting after these marks means the shape's data began in an earlier command, so
    // it spans two and cannot be kept.
    if (cmd.image != kNoImage || cmd.clipped || cmd.firstVertex > firstVertex || cmd.firstIndex > firstIndex) return;
    // Shifts the indices to count from the shape's first vertex: if the command starts at vertex 4
    // and the shape at 10, the base is 6 and index 7 is kept as 1.
    const int base = static_cast<int>(firstVertex - cmd.firstVertex);
    vertices_.assign(list.Vertices().begin() + static_cast<std::ptrdiff_t>(firstVertex), list.Vertices().end());
    indices_.clear();
    for (auto i = list.Indices().begin() + static_cast<std::ptrdiff_t>(firstIndex); i != list.Indices().end(); ++i)
        indices_.push_back(*i - base);
    valid_ = !vertices_.empty();
}

}  // namespace engine
