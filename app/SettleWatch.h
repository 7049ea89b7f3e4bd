#pragma once
// Decides when an --until-settled run ends: the balls have been at rest for one
// second of game time in a row, or two minutes of game time have passed.

#include <cstdint>

namespace app {

class SettleWatch {
public:
    static constexpr double kRestSeconds = 1.0;
    // Headless frames are 1/60 s: 120 s is 7200 frames, whatever the time scale does.
    static constexpr std::int64_t kMaxFrames = 7200;

    // Feeds one frame: its scaled length and whether the balls were at rest after it.
    void Observe(float deltaSeconds, bool atRest);
    [[nodiscard]] bool Settled() const;
    // Seconds the balls have been at rest in a row.
    [[nodiscard]] double RestSeconds() const { return rest_; }

private:
    double rest_ = 0.0;
};

}  // namespace app
