#include "app/LevelProbe.h"

#include "engine/core/Engine.h"

namespace app {

// The gameplay components (cups, star manager, stability tracker, restart button)
// report here as they are written; until then a run reports no balls.
void ReadLevelOutcome(engine::Engine& engine, RunSummary& summary) {
    (void)engine;
    summary.collected = 0;
    summary.total = 0;
    summary.stars = 0;
    summary.restartRolled = false;
}

bool BallsAtRest(engine::Engine& engine) {
    (void)engine;
    return true;
}

}  // namespace app
