#pragma once
// What a headless run reports when it ends: one JSON line on stdout.

#include <cstdint>
#include <string>

namespace app {

struct RunSummary {
    std::string scene;           // name of the active scene at the end
    std::int64_t frames = 0;     // frames run
    int collected = 0;           // balls the cups collected
    int total = 0;               // balls the level started with
    int stars = 0;               // 0-3
    bool restartRolled = false;  // the restart button started to spin
    int lines = 0;               // drawn lines in the level now
    double ink = 0.0;            // their total length, world units, to 3 decimals
    double inkBudget = 0.0;      // the level's length budget, world units

    // {"scene": ..., "frames": ..., "collected": ..., "total": ..., "stars": ..., "restartRolled": ...,
    //  "lines": ..., "ink": ..., "inkBudget": ...}
    [[nodiscard]] std::string ToJsonLine() const;
};

}  // namespace app
