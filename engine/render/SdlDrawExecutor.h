#pragma once
// Replays a draw list on one SDL renderer whose logical size is the 1080 x 2340
// screen. This is the one place where our y-up screen becomes SDL's top-left
// origin. Keeps a texture per image for its renderer, re-uploaded when the
// image's version changes.
//
// SDL's software renderer blends each triangle through a temporary surface the
// size of the triangle's bounding box within the clip rectangle: a rounded
// panel's long fan triangles would each take megabytes. An executor for it
// draws the list band by band, each band a clip rectangle `bandRows` high, so
// no temporary exceeds a band; every pixel comes out as in one pass.

#include "engine/render/DrawList.h"
#include "engine/render/ImageStore.h"
#include "engine/render/SdlHandles.h"

#include <unordered_map>
#include <vector>

namespace engine {

class SdlDrawExecutor {
public:
    // 0 for `bandRows` draws the whole screen in one pass (a window's GPU renderer).
    explicit SdlDrawExecutor(SDL_Renderer* renderer, int bandRows = 0) : renderer_(renderer), bandRows_(bandRows) {}

    // Fills the logical screen with `background`, then draws `list`.
    void Draw(const DrawList& list, const ImageStore& images, Color background);
    // The same for the screen's rows top .. top + rows only, drawn at the top of
    // a renderer that is `rows` high (SDL's top-left space, whole pixels).
    void DrawRows(const DrawList& list, const ImageStore& images, Color background, int top, int rows);

private:
    void Begin(const DrawList& list, const ImageStore& images, Color background);
    SDL_Texture* TextureFor(ImageId id, const ImageStore& images);
    // Draws the list's commands within `band` (rows of SDL's top-left space).
    void DrawBand(const DrawList& list, const ImageStore& images, const SDL_Rect& band);
    void DropStaleTextures(const ImageStore& images);

    struct CachedTexture {
        TexturePtr texture;
        std::uint32_t version = 0;
    };
    SDL_Renderer* renderer_;  // not owned; outlives this executor
    int bandRows_;
    std::unordered_map<ImageId, CachedTexture> textures_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
