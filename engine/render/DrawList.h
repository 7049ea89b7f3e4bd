#pragma once
// What one frame draws: indexed triangles in logical screen pixels (origin bottom
// left, y up), grouped into commands by image and clip rectangle. The world
// renderers and the UI both write here; a back end only replays it. Shapes get
// an anti-aliased fringe `feather` pixels wide whose outer edge fades to clear.
// Buffers are kept across frames: Clear() empties them but keeps their capacity.

#include "engine/core/Math.h"
#include "engine/render/ScreenRect.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

using ImageId = std::uint32_t;  // an image of the ImageStore; 0 is none
inline constexpr ImageId kNoImage = 0;

struct DrawVertex {
    Vec2 position{};   // logical pixels, y up
    Color color{};     // straight (not premultiplied) alpha
    Vec2 uv{};         // image coordinates 0..1, top-left origin
};

struct DrawCommand {
    ImageId image = kNoImage;
    bool clipped = false;
    ScreenRect clip{};
    std::uint32_t firstVertex = 0, vertexCount = 0;
    std::uint32_t firstIndex = 0, indexCount = 0;  // indices relative to firstVertex
};

class DrawList {
public:
    void Clear();
    void SetFeather(float pixels) { feather_ = std::max(0.0f, pixels); }
    [[nodiscard]] float GetFeather() const { return feather_; }

    // ---- shapes (anti-aliased) ----
    void AddCircle(Vec2 centre, float radius, Color color);
    void AddRect(const ScreenRect& rect, Color color);
    void AddRoundedRect(const ScreenRect& rect, float radius, Color color);
    // A convex polygon, either winding.
    void AddConvexPolygon(std::span<const Vec2> points, Color color);
    // Any simple polygon (no self-crossing), either winding.
    void AddPolygon(std::span<const Vec2> points, Color color);
    // A line `width` pixels wide with round joins and round caps.
    void AddPolyline(std::span<const Vec2> points, float width, Color color, bool closed = false);

    // ---- raw triangles and images ----
    // Triangles with their own vertex colours; indices into `vertices`. No fringe.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices);
    // An image on a quad; corners bottom-left, bottom-right, top-right, top-left.
    // `uv` picks the part of the image (x, y from its top left, in 0..1).
    void AddImage(ImageId image, const std::array<Vec2, 4>& corners, const ScreenRect& uv, Color tint);
    void AddImage(ImageId image, const ScreenRect& rect, Color tint);

    // ---- clipping: later draws are cut to the intersection of the pushed rectangles ----
    void PushClipRect(const ScreenRect& rect);
    void PopClipRect();

    // ---- for the back ends ----
    [[nodiscard]] const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int>& Indices() const { return indices_; }
    [[nodiscard]] const std::vector<DrawCommand>& Commands() const { return commands_; }
    [[nodiscard]] bool Empty() const { return commands_.empty(); }

    // A scratch point buffer for code that builds outlines before adding them
    // (shape painters); reused, so its contents last until the next call that uses it.
    [[nodiscard]] std::vector<Vec2>& PathBuffer() { return path_; }

    // Segments for an arc of `radius` pixels, so the chord error stays under a quarter pixel.
    [[nodiscard]] static int CircleSegments(float radius);

private:
    // Starts writing into the command for `image` under the current clip;
    // returns the index base of the next vertex within that command.
    int Begin(ImageId image);
    void End();
    void AddFilledOutline(std::span<const Vec2> points, Color color, bool convex);
    void Triangulate(std::span<const Vec2> points, int base, bool convex);
    void AppendArc(std::vector<Vec2>& out, Vec2 centre, float radius, float fromRad, float toRad);

    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
    std::vector<ScreenRect> clipStack_;
    float feather_ = 1.0f;
    // Scratch, reused between calls.
    std::vector<Vec2> path_;
    std::vector<Vec2> shape_;    // generated outlines (circles, rounded rects, quads)
    std::vector<Vec2> outline_;  // the outline being filled, counter-clockwise
    std::vector<Vec2> inner_;
    std::vector<Vec2> normals_;
    std::vector<int> earIndices_;
};

}  // namespace engine
