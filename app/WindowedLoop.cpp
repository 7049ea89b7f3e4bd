#include "app/WindowedRun.h"

#include "engine/core/Engine.h"
#include "engine/render/WindowBackend.h"
#include "game/GameSetup.h"

namespace app {
namespace {

// The longest a window waits for the balls to settle: what a headless run allows in game time.
constexpr double kMaxSettleSeconds = SettleWatch::kMaxFrames / 60.0;

// A window that lost focus runs frames of no time: nothing moves, the window
// still answers and redraws, and coming back does not jump by the time away.
bool Paused(engine::Engine& engine) {
    const engine::WindowBackend* window = engine::WindowBackend::Find(engine);
    return window && window->Paused();
}

}  // namespace

WindowedLoop::WindowedLoop(engine::Engine& engine, const HeadlessStop& stop)
    : engine_(engine), stop_(stop), start_(Clock::now()), last_(start_) {}

bool WindowedLoop::Step() {
    if (settled_ || engine_.QuitRequested() || (stop_.frames && count_ >= *stop_.frames)) return false;
    const Clock::time_point now = Clock::now();
    engine_.RunFrame(Paused(engine_) ? 0.0 : std::chrono::duration<double>(now - last_).count());
    last_ = now;
    ++count_;
    if (stop_.untilSettled) {
        watch_.Observe(engine_.GetTime().deltaTime,
                       probe_.BallsAtRest(engine_) && !VornGames::TimelinePlaying(engine_));
        settled_ = watch_.Settled() ||
                   (!stop_.frames && std::chrono::duration<double>(now - start_).count() >= kMaxSettleSeconds);
    }
    return true;
}

}  // namespace app
