#include "app/WindowedRun.h"

#include "app/LevelProbe.h"
#include "app/SettleWatch.h"
#include "engine/core/Engine.h"
#include "engine/render/WindowBackend.h"
#include "game/GameSetup.h"

#include <chrono>
#include <optional>
#include <thread>

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// The longest a window waits for the balls to settle: what a headless run allows in game time.
constexpr double kMaxSettleSeconds = SettleWatch::kMaxFrames / 60.0;

// Sleeps out the rest of a frame at the target rate (-1: as fast as it goes). With
// vsync the present has already waited, so there is little or nothing left.
void WaitForNextFrame(int targetFrameRate, Clock::time_point frameStart) {
    if (targetFrameRate <= 0) return;
    const auto frame = std::chrono::duration<double>(1.0 / targetFrameRate);
    const auto left = frame - (Clock::now() - frameStart);
    if (left > std::chrono::milliseconds(1)) std::this_thread::sleep_for(left);
}

// A window that lost focus runs frames of no time: nothing moves, the window
// still answers and redraws, and coming back does not jump by the time away.
bool Paused(engine::Engine& engine) {
    const engine::WindowBackend* window = engine::WindowBackend::Of(engine);
    return window && window->Paused();
}

}  // namespace

std::int64_t RunWindowed(engine::Engine& engine, const HeadlessStop& stop) {
    SettleWatch watch;
    LevelProbe probe;
    std::int64_t count = 0;
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (!engine.QuitRequested() && (!stop.frames || count < *stop.frames)) {
        const Clock::time_point now = Clock::now();
        engine.RunFrame(Paused(engine) ? 0.0 : std::chrono::duration<double>(now - last).count());
        last = now;
        ++count;
        if (stop.untilSettled) {
            watch.Observe(engine.GetTime().deltaTime, probe.BallsAtRest(engine) && !VornGames::TimelinePlaying(engine));
            if (watch.Settled()) break;
            if (!stop.frames && std::chrono::duration<double>(now - start).count() >= kMaxSettleSeconds) break;
        }
        WaitForNextFrame(engine.GetTime().targetFrameRate, now);
    }
    return count;
}

}  // namespace app
