#pragma once
// The one small table a back end fills: show a frame, say how the logical
// screen sits in its window, and the platform's typing and clipboard. Nothing
// above it knows which back end runs.

#include "engine/render/DrawList.h"
#include "engine/render/ImageStore.h"
#include "engine/render/Letterbox.h"

#include <string>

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
    // Switches the platform's text input (a phone's keyboard) while an input
    // field has focus; without a window there is none.
    virtual void SetTextInput(bool /*on*/) {}
    // The system clipboard's text; empty when it holds none, or without a window.
    [[nodiscard]] virtual std::string GetClipboardText() const { return {}; }
};

}  // namespace engine
