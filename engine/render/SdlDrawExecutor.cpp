/*
 * Replays a DrawList on an SDL renderer, either the whole screen (Draw) or one strip shifted to
 * the top of the target (DrawRows). Begin must run first: it paints the background and fills
 * vertices_, which DrawBand then indexes for each command. Textures are made from the image store
 * on demand and kept by image id until the image changes or goes.
 */
#include "engine/render/SdlDrawExecutor.h"

#include "engine/core/LogicalScreen.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamps, then rounds to nearest: 0.5 gives 127.5 and so 128, and 1.2 gives 255.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Flips y and rounds outward so that partly covered pixels stay inside. With a height of 2340, y
// 100.25 and height 50 give top 2189 and bottom 2240, 51 rows.
SDL_Rect ToSdlRect(const ScreenRect& r) {
    const int x0 = static_cast<int>(std::floor(r.x));
    const int x1 = static_cast<int>(std::ceil(r.Right()));
    const int top = static_cast<int>(std::floor(static_cast<float>(kLogicalHeight) - r.Top()));
    const int bottom = static_cast<int>(std::ceil(static_cast<float>(kLogicalHeight) - r.y));
    return {x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
}

}  // namespace

void SdlDrawExecutor::DrawRows(const DrawList& list, const ImageStore& images, Color background, int top, int rows) {
    // The viewport moves the screen up by whole rows: every pixel is rasterised as in a full frame.
    const SDL_Rect viewport{0, -top, kLogicalWidth, kLogicalHeight};
    SDL_RenderSetViewport(renderer_, &viewport);
    Begin(list, images, background);
    // SDL measures clip rectangles from the viewport's corner, so the band keeps its full-screen
    // coordinates.
    DrawBand(list, images, {0, top, kLogicalWidth, rows});
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDrawExecutor::Draw(const DrawList& list, const ImageStore& images, Color background) {
    Begin(list, images, background);
    const int rows = bandRows_ > 0 ? bandRows_ : kLogicalHeight;
    for (int top = 0; top < kLogicalHeight; top += rows)
        DrawBand(list, images, {0, top, kLogicalWidth, std::min(rows, kLogicalHeight - top)});
    // A clip left over from the last command would also cut the next frame's background fill.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlDrawExecutor::Begin(const DrawList& list, const ImageStore& images, Color background) {
    DropStaleTextures(images);
    // Blending is off so the opaque fill replaces whatever the target held before.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    const SDL_Rect screen{0, 0, kLogicalWidth, kLogicalHeight};
    SDL_RenderFillRect(renderer_, &screen);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    const float height = static_cast<float>(kLogicalHeight);
    vertices_.resize(list.Vertices().size());
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        const DrawVertex& v = list.Vertices()[i];
        // The list has y up and SDL has y down, so y 0 becomes the bottom edge.
        vertices_[i] = SDL_Vertex{{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
}

void SdlDrawExecutor::DrawBand(const DrawList& list, const ImageStore& images, const SDL_Rect& band) {
    const bool whole = band.h == kLogicalHeight;
    for (const DrawCommand& cmd : list.Commands()) {
        if (cmd.indexCount == 0) continue;
        SDL_Rect clip = band;
        if (cmd.clipped) {
            const SDL_Rect own = ToSdlRect(cmd.clip);
            // The clip is the overlap of the command's own and the band's; a command outside this
            // band is skipped. A shape crossing two bands is drawn in both, each pixel only once.
            if (!SDL_IntersectRect(&own, &band, &clip)) continue;
        }
        if (clip.w == 0 || clip.h == 0) continue;
        SDL_RenderSetClipRect(renderer_, whole && !cmd.clipped ? nullptr : &clip);
        SDL_Texture* texture = cmd.image == kNoImage ? nullptr : TextureFor(cmd.image, images);
        // Without this, a null texture would make SDL fill the shape with its plain vertex
        // colours.
        if (cmd.image != kNoImage && !texture) continue;
        // Indices count from the command's own first vertex, as the vertex pointer is already
        // moved there.
        SDL_RenderGeometry(renderer_, texture, vertices_.data() + cmd.firstVertex, static_cast<int>(cmd.vertexCount),
                           list.Indices().data() + cmd.firstIndex, static_cast<int>(cmd.indexCount));
    }
}

SDL_Texture* SdlDrawExecutor::TextureFor(ImageId id, const ImageStore& images) {
    const ImageStore::Entry* entry = images.Find(id);
    if (!entry) return nullptr;
    CachedTexture& cached = textures_[id];
    // A new version rebuilds the texture. If creation fails the entry stays null and the next use
    // tries again.
    if (!cached.texture || cached.version != entry->version) {
        cached.texture.reset(SDL_CreateTextureFromSurface(renderer_, entry->surface.get()));
        cached.version = entry->version;
        if (cached.texture) {
            SDL_SetTextureBlendMode(cached.texture.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(cached.texture.get(), SDL_ScaleModeLinear);
        }
    }
    return cached.texture.get();
}

void SdlDrawExecutor::DropStaleTextures(const ImageStore& images) {
    std::erase_if(textures_, [&](const auto& item) { return images.Find(item.first) == nullptr; });
}

}  // namespace engine
