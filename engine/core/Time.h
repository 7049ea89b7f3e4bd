#pragma once
// Frame time. Headless runs count integer ticks of 1/300 s (a 1/60 s frame is
// 5 ticks, a 0.02 s physics step 6), so the same input is always the same run;
// their `time` is derived from the ticks (1.0 exactly after 60 frames).

#include <cstdint>

namespace engine {

struct Time {
    static constexpr int kTicksPerSecond = 300;
    static constexpr int kTicksPerHeadlessFrame = 5;
    static constexpr int kTicksPerStep = 6;
    static constexpr float kFixedDeltaTime = 0.02f;

    float timeScale = 1.0f;        // scales deltaTime and the physics accumulator
    int targetFrameRate = 60;      // a window caps its frame rate to this; -1 for none
    std::int64_t frameCount = 0;   // frames begun, the current one included
    float deltaTime = 0.0f;        // scaled time of this frame; the step length inside fixed steps
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;             // scaled seconds since start, at the start of this frame
    double unscaledTime = 0.0;
    bool inFixedStep = false;
    double fixedTime = 0.0;        // scaled time the physics has reached: the end of the running (or last) step

    [[nodiscard]] float FixedDeltaTime() const { return kFixedDeltaTime; }
};

}  // namespace engine
