#pragma once
// A run in a window: real frame time until the player closes the window (the
// engine's input turns that into a quit), --frames N have run, or with
// --until-settled the balls have rested for 1 s (at most 120 s of real time).

#include "app/HeadlessRun.h"
#include "app/LevelProbe.h"
#include "app/SettleWatch.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine { class Engine; }

namespace app {

// The frames of a windowed run one at a time, for a loop that is driven from
// outside: the desktop's own loop, or a browser's animation frames.
class WindowedLoop {
public:
    using Clock = std::chrono::steady_clock;

    WindowedLoop(engine::Engine& engine, const HeadlessStop& stop);

    // Runs one frame of real time; false, running nothing, once the run is over.
    bool Step();
    // The next frame's time counts from now (a browser tab coming back from hiding).
    void SkipTimeAway() { last_ = Clock::now(); }
    [[nodiscard]] std::int64_t Frames() const { return count_; }
    [[nodiscard]] Clock::time_point FrameStart() const { return last_; }

private:
    engine::Engine& engine_;
    HeadlessStop stop_;
    SettleWatch watch_;
    LevelProbe probe_;
    std::int64_t count_ = 0;
    bool settled_ = false;
    Clock::time_point start_;
    Clock::time_point last_;
};

// Runs the frames, then `finished` with the number run, and returns its status.
// The desktop does all of it before returning; a browser's page owns the loop,
// so there the frames run after this returns and `finished` must own what it uses.
int RunWindowed(engine::Engine& engine, const HeadlessStop& stop, std::function<int(std::int64_t)> finished);

}  // namespace app
