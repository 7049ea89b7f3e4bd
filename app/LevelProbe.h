#pragma once
// The one place where the command line reads the game's state: the numbers of the
// run summary and whether the balls have come to rest. The game's components own
// these facts; this reads them once a frame at most and changes nothing.

#include "app/RunSummary.h"

namespace engine { class Engine; }

namespace app {

// Fills collected, total, stars and restartRolled from the level being played;
// leaves them at zero when the active scene is not a level.
void ReadLevelOutcome(engine::Engine& engine, RunSummary& summary);

// True when every ball is collected, gone or slower than 0.05 units/s (and so in a
// scene without balls).
[[nodiscard]] bool BallsAtRest(engine::Engine& engine);

}  // namespace app
