/*
 * Keeps a line's points and draws them as one polyline in screen pixels. The setters change only
 * the stored points; Draw maps them to pixels, smooths that copy and passes it to the draw list.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/SmoothPolyline.h"

#include <algorithm>

namespace engine {

// Clamped before the cast, since -1 as a size_t would be a huge count and resize would throw.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index < 0 || index >= GetPositionCount()) return;
    positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= GetPositionCount()) return {};
    return positions[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::span<const Vec3> points) { positions.assign(points.begin(), points.end()); }

int LineRenderer::GetPositions(std::span<Vec3> out) const {
    const std::size_t n = std::min(out.size(), positions.size());
    std::copy_n(positions.begin(), n, out.begin());
    return static_cast<int>(n);
}

void LineRenderer::Draw(DrawContext& ctx) {
    if (positions.empty() || width <= 0.0f) return;
    // The right-hand map applies first: local to world, then world to pixels.
    const Affine2 toScreen = useWorldSpace ? ctx.worldToScreen : ctx.worldToScreen * Affine2::LocalToWorld(GetTransform());
    std::vector<Vec2>& path = ctx.list.PathBuffer();
    path.clear();
    for (const Vec3& p : positions) path.push_back(toScreen.Apply(p.XY()));
    SmoothPolyline(path, smoothScratch_, smoothing, loop);
    // Local-space lines take the object's scale into their width as well.
    const float scale = useWorldSpace ? ctx.pixelsPerUnit : toScreen.MeanScale();
    // A world-space width of 0.1 at 117 pixels per unit gives 11.7 pixels.
    ctx.list.AddPolyline(path, width * scale, color, loop);
}

}  // namespace engine
