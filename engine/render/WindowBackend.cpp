/*
 * Opens an SDL window with its renderer, shows draw lists in it and tracks its full-screen and
 * pause state. Create takes the video subsystem, then the window, then the renderer, and a failure
 * at any step gives back what was taken before it. Later calls work through that window and
 * renderer, and the destructor releases them in reverse. Sizes are read in window points or in
 * output pixels, depending on the method.
 */
#include "engine/render/WindowBackend.h"

#include "engine/core/Engine.h"
#include "engine/core/LogicalScreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

#include <SDL_image.h>

#include <fmt/format.h>

namespace engine {
namespace {

// A missing or unreadable icon leaves the platform's own: the window still opens.
void SetIcon(SDL_Window* window, const std::string& file) {
    if (file.empty()) return;
    const SurfacePtr icon(IMG_Load(file.c_str()));
    // SDL keeps its own copy of the icon, so the surface may be freed on return.
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

// Both settings must be positive to be used; one zero discards the other too. A usable height of
// 1000 gives 1000 * 9 / 10 = 900, and at 1080 x 2340 a width of 415. The 800 x 1000 start value
// serves when the display query fails.
void PickSize(const WindowSettings& settings, int& width, int& height) {
    width = settings.width;
    height = settings.height;
    if (width > 0 && height > 0) return;
    SDL_Rect usable{0, 0, 800, 1000};
    SDL_GetDisplayUsableBounds(0, &usable);
    height = std::max(320, usable.h * 9 / 10);
    width = height * kLogicalWidth / kLogicalHeight;
}

// SDL keeps its D-Bus connection until SDL_Quit; when nothing else of SDL is
// running, release it too so the process ends clean.
void ReleaseVideo(bool initialised) {
    // False is for a failed init, which left no hold on the subsystem to give back.
    if (initialised) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace

// An unset and an empty request count the same, so "offscreen" with "" is refused while
// "offscreen" asked for by name passes.
bool WindowBackend::ShowsNothing(std::string_view driver, std::string_view requested) {
    const bool invisible = driver == "offscreen" || driver == "dummy";
    return invisible && requested.empty();
}

std::unique_ptr<WindowBackend> WindowBackend::Create(const WindowSettings& settings, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("cannot open a window: no display ({})", SDL_GetError());
        ReleaseVideo(false);
        return nullptr;
    }
    // With no display SDL falls back to its offscreen driver on its own; a window
    // nobody sees is only wanted when asked for by name (tests, scripted runs).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if (ShowsNothing(driver ? driver : "", requested ? requested : "")) {
        error = "cannot open a window: no display (SDL found only its offscreen video driver)";
        ReleaseVideo(true);
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it is set before any exist; "1" is linear
    // filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    int width = 0, height = 0;
    PickSize(settings, width, height);
    WindowPtr window(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        error = fmt::format("cannot open a window: {}", SDL_GetError());
        ReleaseVideo(true);
        return nullptr;
    }
    SetIcon(window.get(), settings.iconFile);
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (settings.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SdlRendererPtr renderer(SDL_CreateRenderer(window.get(), -1, flags));
    // The software fallback is created without the vsync flag.
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        error = fmt::format("cannot draw into the window: {}", SDL_GetError());
        // The window has to go before the video subsystem; left to its owner, it would be
        // destroyed only on return, after ReleaseVideo.
        window.reset();
        ReleaseVideo(true);
        return nullptr;
    }
    SDL_RenderSetLogicalSize(renderer.get(), kLogicalWidth, kLogicalHeight);
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<WindowBackend>(new WindowBackend(std::move(window), std::move(renderer)));
}

// The executor takes the pointer from the member, as the parameter is already moved from; this
// relies on renderer_ being declared before executor_.
WindowBackend::WindowBackend(WindowPtr window, SdlRendererPtr renderer)
    : window_(std::move(window)), renderer_(std::move(renderer)), executor_(std::make_unique<SdlDrawExecutor>(renderer_.get())) {}

WindowBackend* WindowBackend::Find(const Engine& engine) {
    auto* renderer = engine.GetSubsystem<Renderer>();
    return renderer ? dynamic_cast<WindowBackend*>(&renderer->GetBackend()) : nullptr;
}

bool WindowBackend::IsFullscreen() const {
    // SDL's flags know nothing of the borderless cover, hence the separate bool.
    return coversDisplay_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void WindowBackend::ToggleFullscreen() {
    SDL_Window* window = window_.get();
    if (coversDisplay_) {
        coversDisplay_ = false;
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
        SDL_SetWindowSize(window, windowed_.w, windowed_.h);
        return;
    }
    const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    int top = 0, left = 0, bottom = 0, right = 0;
    // A failed border query counts as no frame, just like four zero borders.
    const bool framed = SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && (top | left | bottom | right) != 0;
    SDL_Rect display{};
    // SDL's own full screen also handles leaving it and unknown display bounds; past this point
    // `display` is filled.
    if (full || framed || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) {
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // The old place and size must be saved before the border and size change, as the way back
    // reads them.
    SDL_GetWindowPosition(window, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window, &windowed_.w, &windowed_.h);
    coversDisplay_ = true;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
}

void WindowBackend::OnWindowEvent(const SDL_WindowEvent& event) {
    if (event.windowID != SDL_GetWindowID(window_.get())) return;
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) paused_ = true;
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.event == SDL_WINDOWEVENT_RESTORED) paused_ = false;
}

// Members would otherwise be destroyed after this body, when video is already shut down.
WindowBackend::~WindowBackend() {
    executor_.reset();  // its textures belong to the renderer
    renderer_.reset();
    window_.reset();
    ReleaseVideo(true);
}

void WindowBackend::Present(const DrawList& list, const ImageStore& images, Color background) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);  // the letterbox bars
    SDL_RenderClear(renderer_.get());
    executor_->Draw(list, images, background);
    SDL_RenderPresent(renderer_.get());
}

Letterbox WindowBackend::GetLetterbox() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    return Letterbox::Fit(w, h);
}

// The width of one output pixel in logical pixels, but at least 1: a scale of 0.5 gives 2, a scale
// of 2 gives 1. A zero scale also gives 1, avoiding the division.
float WindowBackend::FeatherPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    const float scale = Letterbox::Fit(w, h).scale;
    return scale > 0.0f ? std::max(1.0f, 1.0f / scale) : 1.0f;
}

void WindowBackend::SetTextInput(bool on) {
    if (on) SDL_StartTextInput();
    else SDL_StopTextInput();
}

std::string WindowBackend::GetClipboardText() const {
    char* clip = SDL_GetClipboardText();  // "" when empty; SDL's to free either way
    if (!clip) return {};
    std::string text(clip);
    SDL_free(clip);
    return text;
}

}  // namespace engine
