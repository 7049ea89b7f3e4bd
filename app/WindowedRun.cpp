#include "app/WindowedRun.h"

#include "engine/core/Engine.h"

#include <SDL.h>

#include <ostream>

namespace app {
namespace {

// Until the renderer's window back end takes over, the window is an empty one of the
// portrait screen's shape, so the frame loop runs in real time and can be closed.
class PlainWindow {
public:
    bool Open(std::ostream& err) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            err << "brimful: no display to open a window on (" << SDL_GetError()
                << "); run brimful --headless to play without one\n";
            return false;
        }
        window_ = SDL_CreateWindow("Brimful", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 415, 900,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            err << "brimful: cannot open a window (" << SDL_GetError() << ")\n";
            return false;
        }
        return true;
    }
    ~PlainWindow() {
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    // False once the player asked to close the window.
    bool PumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return false;
        }
        return true;
    }

private:
    SDL_Window* window_ = nullptr;
};

// Sleeps out the rest of a frame at the target rate (-1: as fast as it goes).
void WaitForNextFrame(int targetFrameRate, Uint64 frameStart, double frequency) {
    if (targetFrameRate <= 0) return;
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    const double left = 1.0 / targetFrameRate - spent;
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

}  // namespace

int RunWindowed(engine::Engine& engine, const Options& options, std::ostream& err) {
    PlainWindow window;
    if (!window.Open(err)) return 1;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    std::int64_t frames = 0;
    while (!engine.QuitRequested() && window.PumpEvents()) {
        if (options.frames && frames >= *options.frames) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        engine.RunFrame(static_cast<double>(now - last) / frequency);
        last = now;
        ++frames;
        WaitForNextFrame(engine.GetTime().targetFrameRate, now, frequency);
    }
    return 0;
}

}  // namespace app
