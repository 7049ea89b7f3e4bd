// The browser's side of a windowed run. A page may not block, so the frames are
// the browser's animation frames: emscripten calls one WindowedLoop step each,
// and what follows the run (its summary line, the quit hook) comes after the last.
// The only place the web build differs from the desktop's code.

#include "app/RunSummary.h"
#include "app/WindowedRun.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <iostream>

namespace app {

// The page's one run, from the first frame until after the last.
struct PageRun {
    engine::Engine& engine;
    WindowedLoop loop;
    std::function<int(std::int64_t)> finished;
};

namespace {

void Frame(void* arg) {
    auto* run = static_cast<PageRun*>(arg);
    if (run->loop.Step()) return;
    emscripten_cancel_main_loop();
    const int status = run->finished(run->loop.Frames());
    EM_ASM({ Module.brimfulRun = 0; if (Module.onBrimfulExit) Module.onBrimfulExit($0); }, status);
    delete run;
}

// A hidden tab gets no animation frames; on its return the frames go on from
// where they stopped, not by the time it was away. Its sound stops with it: the
// game's mixing pauses, and so does the page's audio output, which would
// otherwise go on playing what was last mixed.
EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
    auto* run = static_cast<PageRun*>(arg);
    const bool hidden = event->hidden != 0;
    if (!hidden) run->loop.SkipTimeAway();
    if (auto* audio = engine::Audio::Find(run->engine)) audio->SetPaused(hidden);
    EM_ASM({
        var context = Module.SDL2 && Module.SDL2.audioContext;
        if (!context) return;
        if ($0) context.suspend();
        else context.resume();
    }, hidden);
    return EM_FALSE;
}

}  // namespace

int RunWindowed(engine::Engine& engine, const HeadlessStop& stop, std::function<int(std::int64_t)> finished) {
    // The page draws through WebGL, which a browser without a graphics card
    // rasterises on the CPU triangle by triangle: a ball is one picture, not a hundred triangles.
    if (auto* renderer = engine.GetSubsystem<engine::Renderer>()) renderer->SetShapeImages(true);
    auto* run = new PageRun{engine, WindowedLoop(engine, stop), std::move(finished)};
    emscripten_set_visibilitychange_callback(run, EM_FALSE, VisibilityChanged);
    // The page asks for the summary line with Module._brimful_summary(Module.brimfulRun).
    EM_ASM({ Module.brimfulRun = $0; }, run);
    // Never returns: the page's frames carry on after main.
    emscripten_set_main_loop_arg(Frame, run, 0, true);
    return 0;
}

}  // namespace app

// The summary line of the run so far, on the console (a test reads it there).
extern "C" EMSCRIPTEN_KEEPALIVE void brimful_summary(void* arg) {
    if (!arg) return;
    auto* run = static_cast<app::PageRun*>(arg);
    std::cout << app::Summarize(run->engine, run->loop.Frames()).ToJsonLine() << std::endl;
}
