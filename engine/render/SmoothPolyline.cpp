#include "engine/render/SmoothPolyline.h"

namespace engine {
namespace {

Vec2 Along(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

void CutCorners(const std::vector<Vec2>& in, std::vector<Vec2>& out, bool loop) {
    const std::size_t n = in.size();
    const std::size_t segments = loop ? n : n - 1;
    out.clear();
    if (!loop) out.push_back(in.front());
    for (std::size_t i = 0; i < segments; ++i) {
        const Vec2 a = in[i];
        const Vec2 b = in[(i + 1) % n];
        // The end segments of an open line keep their outer point, so the stroke starts and ends where it was drawn.
        if (loop || i > 0) out.push_back(Along(a, b, 0.25f));
        if (loop || i + 1 < segments) out.push_back(Along(a, b, 0.75f));
    }
    if (!loop) out.push_back(in.back());
}

}  // namespace

void SmoothPolyline(std::vector<Vec2>& path, std::vector<Vec2>& scratch, int passes, bool loop) {
    if (path.size() < 3) return;
    for (int pass = 0; pass < passes; ++pass) {
        CutCorners(path, scratch, loop);
        path.swap(scratch);
    }
}

}  // namespace engine
