#include "app/WindowedRun.h"

#include "engine/core/Engine.h"

#include <thread>

namespace app {
namespace {

// Sleeps out the rest of a frame at the target rate (-1: as fast as it goes). With
// vsync the present has already waited, so there is little or nothing left.
void WaitForNextFrame(int targetFrameRate, WindowedLoop::Clock::time_point frameStart) {
    if (targetFrameRate <= 0) return;
    const auto frame = std::chrono::duration<double>(1.0 / targetFrameRate);
    const auto left = frame - (WindowedLoop::Clock::now() - frameStart);
    if (left > std::chrono::milliseconds(1)) std::this_thread::sleep_for(left);
}

}  // namespace

int RunWindowed(engine::Engine& engine, const HeadlessStop& stop, std::function<int(std::int64_t)> finished) {
    WindowedLoop loop(engine, stop);
    while (loop.Step()) WaitForNextFrame(engine.GetTime().targetFrameRate, loop.FrameStart());
    return finished(loop.Frames());
}

}  // namespace app
