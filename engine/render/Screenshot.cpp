/*
 * Draws a frame's draw list with SDL's software renderer and turns it into a surface or a PNG.
 * SoftwareFrame renders the whole screen into one surface, while BandedScreenshot reuses a surface
 * one band high and passes each band to PngRows before drawing the next. Both get their surface,
 * renderer and executor from MakeSoftwareTarget, which makes only what is still missing.
 */
#include "engine/render/Screenshot.h"

#include "engine/core/LogicalScreen.h"
#include "engine/render/PngRows.h"
#include "engine/render/SdlDrawExecutor.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

// Rows SDL's software renderer draws at a time: its temporary surface for a
// blended triangle then stays within a band, about a megabyte.
constexpr int kBandRows = 240;

// Makes, once, a software renderer drawing into a surface of the logical width
// and `rows` rows, with the draw executor that uses it.
bool MakeSoftwareTarget(int rows, SurfacePtr& surface, SdlRendererPtr& renderer,
                        std::unique_ptr<SdlDrawExecutor>& executor, std::string& error) {
    // Surface and renderer are tested separately, so a call after a failed renderer keeps the
    // surface already made. `rows` counts only when the surface is created.
    if (!surface) {
        // RGBA32 means the bytes R, G, B, A in memory on any byte order, which is the layout
        // PngRows writes.
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, rows, 32, SDL_PIXELFORMAT_RGBA32));
        if (!surface) {
            error = fmt::format("cannot make a screenshot surface: {}", SDL_GetError());
            return false;
        }
    }
    if (!renderer) {
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        if (!renderer) {
            error = fmt::format("cannot make a software renderer: {}", SDL_GetError());
            return false;
        }
        executor = std::make_unique<SdlDrawExecutor>(renderer.get(), kBandRows);
    }
    return true;
}

}  // namespace

// Defined here, where SdlDrawExecutor is a complete type, as the unique_ptr member needs that to
// delete it.
SoftwareFrame::SoftwareFrame() = default;

SoftwareFrame::~SoftwareFrame() = default;

const SDL_Surface* SoftwareFrame::Render(const DrawList& list, const ImageStore& images, Color background,
                                         std::string& error) {
    if (!MakeSoftwareTarget(kLogicalHeight, surface_, renderer_, executor_, error)) return nullptr;
    executor_->Draw(list, images, background);  // fills the whole screen first
    // SDL queues draw calls; without the flush the surface's pixels could be read before they are
    // drawn.
    SDL_RenderFlush(renderer_.get());
    return surface_.get();
}

BandedScreenshot::BandedScreenshot() = default;

BandedScreenshot::~BandedScreenshot() = default;

bool BandedScreenshot::Prepare(std::string& error) {
    return MakeSoftwareTarget(kBandRows, band_, renderer_, executor_, error);
}

bool BandedScreenshot::Save(const DrawList& list, const ImageStore& images, Color background,
                            const std::filesystem::path& file, std::string& error) {
#if !BRIMFUL_PNG_ROWS
    return SavePng(list, images, background, file, error);  // no libpng: the whole frame at once
#else
    if (!Prepare(error)) return false;
    PngRows png(file, kLogicalWidth, kLogicalHeight);
    // With 2340 rows this makes nine bands of 240 and a last one of 180 starting at row 2160. A
    // failed Write ends the loop through Ok(), and Finish then returns false with the error kept.
    for (int top = 0; png.Ok() && top < kLogicalHeight; top += kBandRows) {
        const int rows = std::min(kBandRows, kLogicalHeight - top);
        executor_->DrawRows(list, images, background, top, rows);
        SDL_RenderFlush(renderer_.get());
        (void)png.Write(static_cast<const std::uint8_t*>(band_->pixels), rows, band_->pitch);
    }
    if (png.Finish()) return true;
    error = png.Error();
    return false;
#endif
}

// The frame's own surface dies with the local `frame`, so the caller gets a duplicate.
SurfacePtr RenderToSurface(const DrawList& list, const ImageStore& images, Color background, std::string& error) {
    SoftwareFrame frame;
    const SDL_Surface* drawn = frame.Render(list, images, background, error);
    if (!drawn) return nullptr;
    SurfacePtr copy(SDL_DuplicateSurface(const_cast<SDL_Surface*>(drawn)));
    if (!copy) error = fmt::format("cannot copy the screenshot surface: {}", SDL_GetError());
    return copy;
}

bool WritePng(const SDL_Surface& surface, const std::filesystem::path& file, std::string& error) {
    if (IMG_SavePNG(const_cast<SDL_Surface*>(&surface), file.string().c_str()) != 0) {
        error = fmt::format("{}: cannot write the screenshot: {}", file.string(), SDL_GetError());
        return false;
    }
    return true;
}

bool SavePng(const DrawList& list, const ImageStore& images, Color background, const std::filesystem::path& file,
             std::string& error) {
    SoftwareFrame frame;
    const SDL_Surface* surface = frame.Render(list, images, background, error);
    // When Render fails, `error` is already set and nothing is written.
    return surface && WritePng(*surface, file, error);
}

}  // namespace engine
