#include "engine/render/Screenshot.h"

#include "engine/core/LogicalScreen.h"
#include "engine/render/SdlDrawExecutor.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace engine {

SurfacePtr RenderToSurface(const DrawList& list, const ImageStore& images, Color background, std::string& error) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = fmt::format("cannot make a screenshot surface: {}", SDL_GetError());
        return nullptr;
    }
    {
        SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) {
            error = fmt::format("cannot make a software renderer: {}", SDL_GetError());
            return nullptr;
        }
        SdlDrawExecutor executor(renderer.get());  // its textures die before the renderer
        executor.Draw(list, images, background);
        SDL_RenderFlush(renderer.get());
    }
    return surface;
}

bool SavePng(const DrawList& list, const ImageStore& images, Color background, const std::filesystem::path& file,
             std::string& error) {
    SurfacePtr surface = RenderToSurface(list, images, background, error);
    if (!surface) return false;
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        error = fmt::format("{}: cannot write the screenshot: {}", file.string(), SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
