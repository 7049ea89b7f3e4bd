/*
 * Turns shapes, raw triangles and images into vertices and indices appended to shared buffers.
 * Each draw opens or continues a command with Begin(), appends its geometry, then updates the
 * command's counts with End(). Filled shapes go through AddFilledOutline(), which tidies the
 * outline, adds the fringe and has Triangulate() fill the inside. The clip rectangle on top of the
 * stack is read in Begin(), so a push or pop affects only later draws.
 */
#include "engine/render/DrawList.h"

#include <cassert>
#include <cmath>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(std::span<const Vec2> p) {
    float area = 0.0f;
    // Shoelace sum, positive for counter-clockwise points with y up. Starting j at the last point
    // includes the closing edge.
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) area += Cross(p[j], p[i]);
    return area * 0.5f;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Works only for counter-clockwise triangles. Points on an edge count as inside, so an ear
    // touching another vertex is refused.
    return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

Color Transparent(Color c) { return {c.r, c.g, c.b, 0.0f}; }

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    clipStack_.clear();
}

int DrawList::CircleSegments(float radius) {
    if (radius <= 0.25f) return 8;
    // This is half the angle of a segment whose chord strays a quarter pixel from the arc, hence
    // kPi rather than 2 kPi below. Radius 50 gives acos(0.995), about 0.1, and so 32 segments. The
    // early return keeps tiny radii out of the division and acos.
    const float step = std::acos(1.0f - 0.25f / radius);
    const int n = static_cast<int>(std::ceil(kPi / step));
    return std::clamp(n, 8, 128);
}

int DrawList::Begin(ImageId image) {
    const bool clipped = !clipStack_.empty();
    const ScreenRect clip = clipped ? clipStack_.back() : ScreenRect{};
    // Only the last command can be continued. Joining an earlier one with the same image would
    // change the drawing order and break its contiguous vertex and index ranges.
    if (commands_.empty() || commands_.back().image != image || commands_.back().clipped != clipped ||
        (clipped && !(commands_.back().clip == clip))) {
        DrawCommand cmd;
        cmd.image = image;
        cmd.clipped = clipped;
        cmd.clip = clip;
        cmd.firstVertex = static_cast<std::uint32_t>(vertices_.size());
        cmd.firstIndex = static_cast<std::uint32_t>(indices_.size());
        commands_.push_back(cmd);
    }
    return static_cast<int>(vertices_.size() - commands_.back().firstVertex);
}

void DrawList::End() {
    DrawCommand& cmd = commands_.back();
    // Counts are measured from the command's start, not added up, so they stay right when several
    // shapes share one command.
    cmd.vertexCount = static_cast<std::uint32_t>(vertices_.size()) - cmd.firstVertex;
    cmd.indexCount = static_cast<std::uint32_t>(indices_.size()) - cmd.firstIndex;
}

void DrawList::AppendArc(std::vector<Vec2>& out, Vec2 centre, float radius, float fromRad, float toRad) {
    const float sweep = std::fabs(toRad - fromRad);
    // A quarter turn at radius 50 takes 8 of the circle's 32 segments. Both ends are emitted,
    // which makes 9 points.
    const int n = std::max(1, static_cast<int>(std::ceil(CircleSegments(radius) * sweep / (2.0f * kPi))));
    for (int i = 0; i <= n; ++i) {
        const float t = fromRad + (toRad - fromRad) * static_cast<float>(i) / static_cast<float>(n);
        out.push_back({centre.x + std::cos(t) * radius, centre.y + std::sin(t) * radius});
    }
}

void DrawList::AddCircle(Vec2 centre, float radius, Color color) {
    if (radius <= 0.0f || color.a <= 0.0f) return;
    shape_.clear();
    const int n = CircleSegments(radius);
    for (int i = 0; i < n; ++i) {
        const float t = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(n);
        shape_.push_back({centre.x + std::cos(t) * radius, centre.y + std::sin(t) * radius});
    }
    AddFilledOutline(shape_, color, true);
}

void DrawList::AddRect(const ScreenRect& r, Color color) {
    const std::array<Vec2, 4> p{Vec2{r.x, r.y}, Vec2{r.Right(), r.y}, Vec2{r.Right(), r.Top()}, Vec2{r.x, r.Top()}};
    AddFilledOutline(p, color, true);
}

void DrawList::AddRoundedRect(const ScreenRect& r, float radius, Color color) {
    radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
    if (radius < 0.5f) return AddRect(r, color);
    shape_.clear();
    const float h = kPi * 0.5f;
    // The corners run counter-clockwise from the bottom right. The straight sides need no points
    // of their own, as they join the end of one arc to the start of the next.
    AppendArc(shape_, {r.Right() - radius, r.y + radius}, radius, -h, 0.0f);
    AppendArc(shape_, {r.Right() - radius, r.Top() - radius}, radius, 0.0f, h);
    AppendArc(shape_, {r.x + radius, r.Top() - radius}, radius, h, 2.0f * h);
    AppendArc(shape_, {r.x + radius, r.y + radius}, radius, 2.0f * h, 3.0f * h);
    AddFilledOutline(shape_, color, true);
}

void DrawList::AddConvexPolygon(std::span<const Vec2> points, Color color) { AddFilledOutline(points, color, true); }

void DrawList::AddPolygon(std::span<const Vec2> points, Color color) { AddFilledOutline(points, color, false); }

void DrawList::AddPolyline(std::span<const Vec2> points, float width, Color color, bool closed) {
    if (points.empty() || width <= 0.0f || color.a <= 0.0f) return;
    const float half = width * 0.5f;
    const std::size_t segments = closed ? points.size() : points.size() - 1;
    // A single point has no segment, even when closed, and is drawn as one disc by the loop below.
    for (std::size_t i = 0; i < segments && points.size() > 1; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        const Vec2 dir = (b - a).Normalized();
        if (dir.SqrLength() == 0.0f) continue;
        const Vec2 n{-dir.y * half, dir.x * half};
        const std::array<Vec2, 4> quad{a - n, b - n, b + n, a + n};
        AddFilledOutline(quad, color, true);
    }
    // Round joins and caps: a disc at every point covers the gaps between segments.
    for (Vec2 p : points) AddCircle(p, half, color);
}

void DrawList::AddFilledOutline(std::span<const Vec2> points, Color color, bool convex) {
    if (points.size() < 3 || color.a <= 0.0f) return;
    outline_.clear();
    // Clockwise input is read backwards, because the outward normals and the ear test below both
    // rely on counter-clockwise order.
    const bool reversed = SignedArea(points) < 0.0f;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Vec2 p = points[reversed ? points.size() - 1 - k : k];
        // Points within 0.0001 pixel of the last one kept are dropped, since a near-zero edge
        // gives no reliable direction for a normal.
        if (outline_.empty() || (p - outline_.back()).SqrLength() > 1e-8f) outline_.push_back(p);
    }
    while (outline_.size() > 1 && (outline_.front() - outline_.back()).SqrLength() <= 1e-8f) outline_.pop_back();
    const std::size_t n = outline_.size();
    if (n < 3 || std::fabs(SignedArea(outline_)) < 1e-6f) return;

    // Begin() must run before any vertex is pushed, because the base it returns is the current
    // vertex count within the command.
    const int base = Begin(kNoImage);
    if (feather_ <= 0.0f) {
        for (Vec2 p : outline_) vertices_.push_back({p, color, {}});
        Triangulate(outline_, base, convex);
        return End();
    }
    // Outward vertex normals (miter), capped so sharp corners do not spike.
    normals_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 prev = outline_[(i + n - 1) % n], cur = outline_[i], next = outline_[(i + 1) % n];
        const Vec2 e0 = (cur - prev).Normalized(), e1 = (next - cur).Normalized();
        Vec2 m = (Vec2{e0.y, -e0.x} + Vec2{e1.y, -e1.x}) * 0.5f;
        const float len2 = m.SqrLength();
        // Dividing the averaged normal by its squared length moves both edges out by one full
        // unit: at a square corner (0.5, -0.5) has squared length 0.5 and becomes (1, -1). The
        // factor stops at 4, reached when the path turns by more than 120 degrees. If the edges
        // fold back and the normals cancel, the next edge's normal is used.
        m = len2 > 1e-6f ? m * std::min(1.0f / len2, 4.0f) : Vec2{e1.y, -e1.x};
        // Half the feather goes to each side, so the fringe is centred on the true outline.
        normals_[i] = m * (feather_ * 0.5f);
    }
    inner_.resize(n);
    for (std::size_t i = 0; i < n; ++i) inner_[i] = outline_[i] - normals_[i];
    for (std::size_t i = 0; i < n; ++i) vertices_.push_back({inner_[i], color, {}});
    // The n outer vertices follow the n inner ones, so outer vertex i sits at base + count + i in
    // the fringe indices below.
    for (std::size_t i = 0; i < n; ++i) vertices_.push_back({outline_[i] + normals_[i], Transparent(color), {}});
    Triangulate(inner_, base, convex);
    const int count = static_cast<int>(n);
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        indices_.insert(indices_.end(), {base + i, base + j, base + count + j, base + i, base + count + j, base + count + i});
    }
    End();
}

void DrawList::Triangulate(std::span<const Vec2> p, int base, bool convex) {
    const int n = static_cast<int>(p.size());
    if (convex) {
        // A fan from the first point, giving n - 2 triangles.
        for (int i = 1; i + 1 < n; ++i) indices_.insert(indices_.end(), {base, base + i, base + i + 1});
        return;
    }
    // Ear clipping on the counter-clockwise outline.
    earIndices_.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) earIndices_[static_cast<std::size_t>(i)] = i;
    std::size_t guard = 0;
    std::size_t i = 0;
    while (earIndices_.size() > 3) {
        const std::size_t m = earIndices_.size();
        const int ia = earIndices_[(i + m - 1) % m], ib = earIndices_[i % m], ic = earIndices_[(i + 1) % m];
        const Vec2 a = p[static_cast<std::size_t>(ia)], b = p[static_cast<std::size_t>(ib)], c = p[static_cast<std::size_t>(ic)];
        // An ear needs a strict left turn and no other remaining vertex inside its triangle.
        bool ear = Cross(b - a, c - b) > 0.0f;
        for (std::size_t k = 0; ear && k < m; ++k) {
            const int q = earIndices_[k];
            if (q == ia || q == ib || q == ic) continue;
            if (InTriangle(p[static_cast<std::size_t>(q)], a, b, c)) ear = false;
        }
        if (ear) {
            indices_.insert(indices_.end(), {base + ia, base + ib, base + ic});
            // i is not advanced, so the next vertex is tried in the same slot. It may now equal
            // the new size, which is why it is read modulo m.
            earIndices_.erase(earIndices_.begin() + static_cast<std::ptrdiff_t>(i % m));
            guard = 0;
            continue;
        }
        i = (i + 1) % m;
        if (++guard > m) break;  // no ear left (collinear or crossing points): fan the rest
    }
    // Normally three vertices remain here and make the last triangle.
    for (std::size_t k = 1; k + 1 < earIndices_.size(); ++k)
        indices_.insert(indices_.end(), {base + earIndices_[0], base + earIndices_[k], base + earIndices_[k + 1]});
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices) {
    if (vertices.empty() || indices.size() < 3) return;
    const int base = Begin(kNoImage);
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    const int count = static_cast<int>(vertices.size());
    // One or two leftover indices at the end are ignored.
    for (std::size_t k = 0; k + 2 < indices.size(); k += 3) {
        // A mesh may name vertices it does not have; drop that triangle, not the frame.
        if (indices[k] < 0 || indices[k] >= count || indices[k + 1] < 0 || indices[k + 1] >= count ||
            indices[k + 2] < 0 || indices[k + 2] >= count)
            continue;
        indices_.insert(indices_.end(), {base + indices[k], base + indices[k + 1], base + indices[k + 2]});
    }
    End();
}

void DrawList::AddImage(ImageId image, const std::array<Vec2, 4>& corners, const ScreenRect& uv, Color tint) {
    if (image == kNoImage || tint.a <= 0.0f) return;
    const int base = Begin(image);
    // Image y runs down while screen y runs up, so the bottom corners take the larger v.
    vertices_.push_back({corners[0], tint, {uv.x, uv.y + uv.height}});
    vertices_.push_back({corners[1], tint, {uv.x + uv.width, uv.y + uv.height}});
    vertices_.push_back({corners[2], tint, {uv.x + uv.width, uv.y}});
    vertices_.push_back({corners[3], tint, {uv.x, uv.y}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    End();
}

void DrawList::AddImage(ImageId image, const ScreenRect& r, Color tint) {
    AddImage(image, {Vec2{r.x, r.y}, Vec2{r.Right(), r.y}, Vec2{r.Right(), r.Top()}, Vec2{r.x, r.Top()}}, {0, 0, 1, 1}, tint);
}

void DrawList::PushClipRect(const ScreenRect& rect) {
    // Each entry is already cut by those below it, so Begin() reads only the top and a pop
    // restores the previous clip.
    clipStack_.push_back(clipStack_.empty() ? rect : ScreenRect::Intersect(clipStack_.back(), rect));
}

void DrawList::PopClipRect() {
    assert(!clipStack_.empty() && "PopClipRect without a matching PushClipRect");
    if (!clipStack_.empty()) clipStack_.pop_back();
}

}  // namespace engine
