#pragma once
// Renders a frame's draw list at the full logical size through SDL's software
// renderer, with or without a window, and writes it as a PNG.

#include "engine/render/DrawList.h"
#include "engine/render/ImageStore.h"
#include "engine/render/SdlHandles.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class SdlDrawExecutor;

// A 1080 x 2340 RGBA32 surface with its software renderer, made on first use
// and kept, so each later frame rendered into it costs only its drawing.
class SoftwareFrame {
public:
    SoftwareFrame();
    ~SoftwareFrame();
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    // The frame, valid until the next call; null (and `error` set) on failure.
    [[nodiscard]] const SDL_Surface* Render(const DrawList& list, const ImageStore& images, Color background,
                                            std::string& error);

private:
    SurfacePtr surface_;
    SdlRendererPtr renderer_;
    std::unique_ptr<SdlDrawExecutor> executor_;  // its textures die before the renderer
};

// Writes frames as PNG files through a surface a band of rows high, kept for
// later shots: each band is drawn and its rows go to the file at once, so a
// shot takes about a megabyte where a whole frame's surface takes ten.
class BandedScreenshot {
public:
    BandedScreenshot();
    ~BandedScreenshot();
    BandedScreenshot(const BandedScreenshot&) = delete;
    BandedScreenshot& operator=(const BandedScreenshot&) = delete;

    // False (and `error` set to one line naming the file) when it cannot be written.
    [[nodiscard]] bool Save(const DrawList& list, const ImageStore& images, Color background,
                            const std::filesystem::path& file, std::string& error);

private:
    bool Prepare(std::string& error);

    SurfacePtr band_;
    SdlRendererPtr renderer_;
    std::unique_ptr<SdlDrawExecutor> executor_;
};

// A fresh surface holding the frame; null (and `error` set) on failure.
[[nodiscard]] SurfacePtr RenderToSurface(const DrawList& list, const ImageStore& images, Color background,
                                         std::string& error);
// False (and `error` set to one line naming the file) when it cannot be written.
[[nodiscard]] bool WritePng(const SDL_Surface& surface, const std::filesystem::path& file, std::string& error);
[[nodiscard]] bool SavePng(const DrawList& list, const ImageStore& images, Color background,
                           const std::filesystem::path& file, std::string& error);

}  // namespace engine
