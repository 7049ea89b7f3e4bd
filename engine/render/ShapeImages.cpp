#include "engine/render/ShapeImages.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// The software renderer blends onto the clear picture as onto a screen, which
// leaves each colour multiplied by its coverage; a picture is drawn with
// straight alpha, so the colours are divided back out (else the edges darken).
void Unpremultiply(SDL_Surface& surface) {
    for (int y = 0; y < surface.h; ++y) {
        auto* row = static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < surface.w; ++x) {
            Uint8* p = row + x * 4;
            Uint8 r = 0, g = 0, b = 0, a = 0;
            SDL_GetRGBA(*reinterpret_cast<Uint32*>(p), surface.format, &r, &g, &b, &a);
            if (a == 0 || a == 255) continue;
            const auto undo = [a](Uint8 c) { return static_cast<Uint8>(std::min(255, (c * 255 + a / 2) / a)); };
            *reinterpret_cast<Uint32*>(p) = SDL_MapRGBA(surface.format, undo(r), undo(g), undo(b), a);
        }
    }
}

}  // namespace

ShapeImages::~ShapeImages() {
    for (const Picture& p : pictures_) images_.Remove(p.image);
}

bool ShapeImages::Matches(const Key& key, const ShapeStyle& style, int scale, float feather) {
    return key.scale == scale && key.style.Paints(style, feather);
}

bool ShapeImages::Draw(DrawList& list, const ShapeStyle& style, const Affine2& localToScreen) {
    // Only turned and evenly scaled shapes: a picture stretched one way would blur its edges.
    const float sx = std::hypot(localToScreen.a, localToScreen.b);
    const float sy = std::hypot(localToScreen.c, localToScreen.d);
    if (sx <= 0.0f || std::fabs(sx - sy) > 0.01f * sx) return false;
    if (std::fabs(localToScreen.a * localToScreen.c + localToScreen.b * localToScreen.d) > 0.01f * sx * sy) return false;
    if (std::max(std::fabs(style.size.x), std::fabs(style.size.y)) * sx > static_cast<float>(kMaxPixels)) return false;
    const int scale = static_cast<int>(std::lround(sx * 4.0f));
    if (scale <= 0) return false;
    const float feather = list.GetFeather();

    Picture* found = nullptr;
    if (last_ < pictures_.size() && Matches(pictures_[last_].key, style, scale, feather)) found = &pictures_[last_];
    for (std::size_t i = 0; !found && i < pictures_.size(); ++i)
        if (Matches(pictures_[i].key, style, scale, feather)) {
            found = &pictures_[i];
            last_ = i;
        }
    if (!found) {
        if (madeThisFrame_ >= kNewPerFrame) return false;
        ++madeThisFrame_;
        Picture made;
        if (!Make(style, scale, feather, made)) return false;
        pictures_.push_back(std::move(made));
        last_ = pictures_.size() - 1;
        found = &pictures_.back();
    }
    found->lastUsed = frame_;
    const Vec2 lo = found->low, hi = found->high;
    std::array<Vec2, 4> corners{localToScreen.Apply(lo), localToScreen.Apply({hi.x, lo.y}), localToScreen.Apply(hi),
                                localToScreen.Apply({lo.x, hi.y})};
    // SDL's software renderer copies a quad whose sides lie exactly along the
    // axes as a plain (perhaps flipped) rectangle, which cannot turn a picture a
    // quarter round: such a quad is tipped by a thousandth of a pixel, so it is
    // drawn as the two triangles it is.
    if (corners[0].x == corners[1].x) corners[1].x += 1e-3f;
    list.AddImage(found->image, corners, {0.0f, 0.0f, 1.0f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 1.0f});
    return true;
}

bool ShapeImages::Make(const ShapeStyle& style, int scale, float feather, Picture& out) {
    const float s = static_cast<float>(scale) / 4.0f;
    scratch_.Clear();
    scratch_.SetFeather(feather);
    PaintShape(scratch_, style, Affine2::Scaling({s, s}));
    if (scratch_.Vertices().empty()) return false;
    for (const DrawCommand& cmd : scratch_.Commands())
        if (cmd.image != kNoImage || cmd.clipped) return false;
    Vec2 lo = scratch_.Vertices().front().position, hi = lo;
    for (const DrawVertex& v : scratch_.Vertices()) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // A clear pixel all round, so sampling at the edge fades to nothing.
    lo = {std::floor(lo.x) - 1.0f, std::floor(lo.y) - 1.0f};
    hi = {std::ceil(hi.x) + 1.0f, std::ceil(hi.y) + 1.0f};
    const int width = static_cast<int>(hi.x - lo.x), height = static_cast<int>(hi.y - lo.y);
    if (width > kMaxPixels + 16 || height > kMaxPixels + 16) return false;

    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    SDL_FillRect(surface.get(), nullptr, 0);
    {
        SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) return false;
        SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
        std::vector<SDL_Vertex> vertices(scratch_.Vertices().size());
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const DrawVertex& v = scratch_.Vertices()[i];
            // Picture rows run downwards from its top; the shape's y runs up.
            vertices[i] = SDL_Vertex{{v.position.x - lo.x, hi.y - v.position.y},
                                     {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                                     {0.0f, 0.0f}};
        }
        for (const DrawCommand& cmd : scratch_.Commands())
            SDL_RenderGeometry(renderer.get(), nullptr, vertices.data() + cmd.firstVertex, static_cast<int>(cmd.vertexCount),
                               scratch_.Indices().data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
        SDL_RenderFlush(renderer.get());
    }
    Unpremultiply(*surface);
    out.image = images_.Add(std::move(surface));
    if (out.image == kNoImage) return false;
    out.key = Key{ShapeKey(style, feather), scale};
    out.low = lo / s;
    out.high = hi / s;
    out.lastUsed = frame_;
    return true;
}

void ShapeImages::EndFrame(int keepFrames) {
    ++frame_;
    madeThisFrame_ = 0;
    std::erase_if(pictures_, [&](const Picture& p) {
        if (frame_ - p.lastUsed <= static_cast<std::uint64_t>(keepFrames)) return false;
        images_.Remove(p.image);
        return true;
    });
    last_ = 0;
}

}  // namespace engine
