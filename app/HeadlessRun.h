#pragma once
// A run without a window: fixed 1/60 s frames until a stop condition, then the
// summary line.

#include "app/RunSummary.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine { class Engine; }

namespace app {

struct HeadlessStop {
    std::optional<std::int64_t> frames;  // stop after this many frames
    bool untilSettled = false;           // stop once the balls have rested for 1 s
    // Without a frame count a run ends after 120 s of game time at most.
};

// Runs frames on an engine whose start scene is loaded; stops early when the game
// quits. While a replayed timeline still has touches to play the balls do not count
// as settled, so a solution is never cut off before its last stroke.
// Returns the summary of the scene active at the end.
// `afterFrame`, when given, is called after each frame with the frames run so far.
[[nodiscard]] RunSummary RunHeadless(engine::Engine& engine, const HeadlessStop& stop,
                                     const std::function<void(std::int64_t)>& afterFrame = {});

// The summary of the scene active now, after `frames` frames.
[[nodiscard]] RunSummary Summarize(engine::Engine& engine, std::int64_t frames);

}  // namespace app
