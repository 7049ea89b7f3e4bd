#pragma once
// Renders a frame's draw list at the full logical size through SDL's software
// renderer, with or without a window, and writes it as a PNG.

#include "engine/render/DrawList.h"
#include "engine/render/ImageStore.h"
#include "engine/render/SdlHandles.h"

#include <filesystem>
#include <string>

namespace engine {

// A 1080 x 2340 RGBA32 surface holding the frame; null (and `error` set) on failure.
[[nodiscard]] SurfacePtr RenderToSurface(const DrawList& list, const ImageStore& images, Color background,
                                         std::string& error);
// False (and `error` set to one line naming the file) when it cannot be written.
[[nodiscard]] bool SavePng(const DrawList& list, const ImageStore& images, Color background,
                           const std::filesystem::path& file, std::string& error);

}  // namespace engine
