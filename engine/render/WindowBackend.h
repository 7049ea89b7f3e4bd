#pragma once
// A resizable, high-DPI aware SDL window that letterboxes the logical
// 1080 x 2340 screen. Because the renderer has a logical size, SDL itself
// converts pointer events: mouse positions arrive in logical pixels and finger
// positions as fractions of the logical screen (both with SDL's top-left
// origin), so input needs no letterbox sums of its own.

#include "engine/render/RenderBackend.h"
#include "engine/render/SdlDrawExecutor.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/WindowSettings.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Engine;

class WindowBackend final : public RenderBackend {
public:
    // Opens the window, or returns nullptr and sets `error` to one line
    // (no display, no renderer) that the caller prints.
    [[nodiscard]] static std::unique_ptr<WindowBackend> Create(const WindowSettings& settings, std::string& error);
    ~WindowBackend() override;
    // The window `engine` draws into, or nullptr when it runs headless.
    [[nodiscard]] static WindowBackend* Find(const Engine& engine);
    // True for SDL's invisible drivers when they were not asked for by name:
    // SDL picks "offscreen" by itself on a machine without a display.
    [[nodiscard]] static bool ShowsNothing(std::string_view driver, std::string_view requested);

    void Present(const DrawList& list, const ImageStore& images, Color background) override;
    [[nodiscard]] Letterbox GetLetterbox() const override;
    [[nodiscard]] bool HasWindow() const override { return true; }
    [[nodiscard]] float FeatherPixels() const override;
    void SetTextInput(bool on) override;
    [[nodiscard]] std::string GetClipboardText() const override;
    [[nodiscard]] SDL_Window* GetWindow() const { return window_.get(); }

    // Between the desktop's full screen and the window it was (F11). Without a
    // window manager (no frame around the window) nobody would resize the
    // window for the desktop's full screen and the picture would be drawn for
    // a size the window never gets, so there the window covers the display
    // itself, borderless, and goes back to its old place and size.
    void ToggleFullscreen();
    [[nodiscard]] bool IsFullscreen() const;
    // Focus comes and goes with the window's events; a game that lost it
    // stands still until it is back (a phone pauses a game in the background).
    void OnWindowEvent(const SDL_WindowEvent& event);
    [[nodiscard]] bool Paused() const { return paused_; }

private:
    WindowBackend(WindowPtr window, SdlRendererPtr renderer);

    WindowPtr window_;
    SdlRendererPtr renderer_;
    std::unique_ptr<SdlDrawExecutor> executor_;
    bool paused_ = false;  // only a focus-lost event pauses: a window that never had focus still runs
    bool coversDisplay_ = false;  // full screen done by hand (no window manager)
    SDL_Rect windowed_{};         // where the window was before that
};

}  // namespace engine
