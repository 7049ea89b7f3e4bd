#pragma once
// The one small table a back end fills: show a frame and say how the logical
// screen sits in its window. Nothing above it knows which back end runs.

#include "engine/render/DrawList.h"
#include "engine/render/ImageStore.h"
#include "engine/render/Letterbox.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Shows one frame: the logical screen filled with `background`, then `list`.
    virtual void Present(const DrawList& list, const ImageStore& images, Color background) = 0;
    // Where the logical screen is in the window now (identity when headless), in
    // SDL's window coordinates: the units of its mouse events, which a high-DPI
    // display backs with more drawable pixels (FeatherPixels works in those).
    [[nodiscard]] virtual Letterbox GetLetterbox() const = 0;
    [[nodiscard]] virtual bool HasWindow() const = 0;
    // Logical pixels per device pixel: the width of a one-pixel anti-aliased edge.
    [[nodiscard]] virtual float FeatherPixels() const { return 1.0f; }
};

}  // namespace engine
