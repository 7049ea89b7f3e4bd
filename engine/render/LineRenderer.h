#pragma once
// A polyline of `width` world units with round joins and caps. Positions are
// world points, or points local to the object when useWorldSpace is off.
// `smoothing` rounds the picture alone: the positions stay as they were set.

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderComponent.h"

#include <span>
#include <vector>

namespace engine {

class LineRenderer : public RenderComponent {
public:
    static void Reflect(TypeBuilder<LineRenderer>& t) {
        t.Field("positions", &LineRenderer::positions)
            .Field("useWorldSpace", &LineRenderer::useWorldSpace)
            .Field("width", &LineRenderer::width)
            .Field("color", &LineRenderer::color)
            .Field("loop", &LineRenderer::loop)
            .Field("smoothing", &LineRenderer::smoothing)
            .Field("sortingOrder", &LineRenderer::sortingOrder);
    }

    [[nodiscard]] int GetPositionCount() const { return static_cast<int>(positions.size()); }
    // Grows with points at the origin or drops points from the end; a negative count is 0.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (Set) or read as the origin (Get).
    void SetPosition(int index, Vec3 position);
    [[nodiscard]] Vec3 GetPosition(int index) const;
    // Replaces every position; the count becomes the span's size.
    void SetPositions(std::span<const Vec3> points);
    // Copies up to out.size() positions; returns how many were copied.
    int GetPositions(std::span<Vec3> out) const;
    [[nodiscard]] const std::vector<Vec3>& Positions() const { return positions; }

    [[nodiscard]] float GetWidth() const { return width; }
    void SetWidth(float w) { width = w; }
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    [[nodiscard]] bool GetUseWorldSpace() const { return useWorldSpace; }
    void SetUseWorldSpace(bool world) { useWorldSpace = world; }
    [[nodiscard]] bool GetLoop() const { return loop; }
    void SetLoop(bool l) { loop = l; }
    [[nodiscard]] int GetSmoothing() const { return smoothing; }
    void SetSmoothing(int passes) { smoothing = passes; }

    void Draw(DrawContext& ctx) override;

private:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float width = 0.1f;  // world units
    Color color{};
    bool loop = false;   // join the last point back to the first
    int smoothing = 0;   // corner-cutting passes over the drawn path; 0 draws the positions as they are
    std::vector<Vec2> smoothScratch_;  // reused every frame
};

}  // namespace engine
