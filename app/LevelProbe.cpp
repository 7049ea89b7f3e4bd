#include "app/LevelProbe.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/input/InputReader.h"
#include "game/input/LineManager.h"
#include "game/ui/UIRestartButtonController.h"

#include <cmath>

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
    ReadInk(engine, summary);
}

// Rounded to 3 decimals, so the line reads the same on every machine.
void LevelProbe::ReadInk(engine::Engine& engine, RunSummary& summary) {
    const auto milli = [](float value) { return std::round(static_cast<double>(value) * 1000.0) / 1000.0; };
    const auto* lines = engine.FindObjectOfType<VornGames::LineManager>();
    const auto* reader = engine.FindObjectOfType<VornGames::InputReader>();
    summary.lines = lines ? lines->LineCount() : 0;
    summary.ink = lines ? milli(lines->InkLength()) : 0.0;
    summary.inkBudget = reader ? milli(reader->MaxDrawingLength()) : 0.0;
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
