#pragma once
// Replays a draw list on one SDL renderer whose logical size is the 1080 x 2340
// screen. This is the one place where our y-up screen becomes SDL's top-left
// origin. Keeps a texture per image for its renderer, re-uploaded when the
// image's version changes.

#include "engine/render/DrawList.h"
#include "engine/render/ImageStore.h"
#include "engine/render/SdlHandles.h"

#include <unordered_map>
#include <vector>

namespace engine {

class SdlDrawExecutor {
public:
    explicit SdlDrawExecutor(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Fills the logical screen with `background`, then draws `list`.
    void Draw(const DrawList& list, const ImageStore& images, Color background);

private:
    SDL_Texture* TextureFor(ImageId id, const ImageStore& images);
    void DropStaleTextures(const ImageStore& images);

    struct CachedTexture {
        TexturePtr texture;
        std::uint32_t version = 0;
    };
    SDL_Renderer* renderer_;  // not owned; outlives this executor
    std::unordered_map<ImageId, CachedTexture> textures_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace engine
