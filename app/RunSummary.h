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

    // {"scene": ..., "frames": ..., "collected": ..., "total": ..., "stars": ..., "restartRolled": ...}
    [[nodiscard]] std::string ToJsonLine() const;
};

}  // namespace app
