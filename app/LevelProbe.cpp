#include "app/LevelProbe.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/ui/UIRestartButtonController.h"

namespace app {

// The gameplay components (cups, star manager, stability tracker, restart button)
// report here as they are written; until then a run reports no balls.
void LevelProbe::ReadOutcome(engine::Engine& engine, RunSummary& summary) const {
    summary.collected = 0;
    summary.total = 0;
    summary.stars = 0;
    // The level's one restart button, looked for among hidden objects too (the level's end hides it).
    const auto* restart = engine.FindObjectOfType<VornGames::UIRestartButtonController>(true);
    summary.restartRolled = restart && restart->IsRolling();
}

// Until the game's balls exist, every falling body stands for one: collected and
// gone bodies are no longer found, and a sleeping body is at rest.
bool LevelProbe::BallsAtRest(engine::Engine& engine) {
    engine.FindObjectsOfType(bodies_);
    for (const engine::Rigidbody2D* body : bodies_) {
        if (body->GetBodyType() != engine::RigidbodyType2D::Dynamic || body->IsSleeping()) continue;
        const engine::Vec2 v = body->GetVelocity();
        if (v.x * v.x + v.y * v.y >= kRestSpeed * kRestSpeed) return false;
    }
    return true;
}

}  // namespace app
