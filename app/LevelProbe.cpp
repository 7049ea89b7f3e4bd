#include "app/LevelProbe.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/BallCollector.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/input/InputReader.h"
#include "game/input/LineManager.h"
#include "game/ui/UIRestartButtonController.h"

#include <algorithm>
#include <cmath>

namespace app {

// The cups own the counts (collected and total, as the star judge sums them), the
// judge its stars, the restart button whether it rolled.
void LevelProbe::ReadOutcome(engine::Engine& engine, RunSummary& summary) const {
    summary.collected = 0;
    summary.total = 0;
    for (const VornGames::BallCollector* cup : engine.FindObjectsOfType<VornGames::BallCollector>()) {
        summary.collected += cup->CollectedBallCount();
        summary.total += cup->BallCount();
    }
    const auto* judge = engine.FindObjectOfType<VornGames::LevelCompletionSuccessManager>();
    summary.stars = judge ? judge->StarsEarned() : 0;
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

// A ball a cup has counted is collected, even while it still rolls in the cup;
// gone balls are no longer found. The finds walk only balls and cups (the
// engine's per-type lists), and the cups are asked only about a ball that
// moves, since asking is a walk of each cup's waiting balls.
bool LevelProbe::BallsAtRest(engine::Engine& engine) {
    engine.FindObjectsOfType(balls_);
    bool cupsFound = false;
    for (const VornGames::Ball2D* ball : balls_) {
        if (ball->GetGameObject().IsDestroyPending()) continue;
        const engine::Rigidbody2D& body = ball->Rb();
        if (body.IsSleeping()) continue;
        const engine::Vec2 v = body.GetVelocity();
        if (v.x * v.x + v.y * v.y < kRestSpeed * kRestSpeed) continue;
        if (!cupsFound) {
            engine.FindObjectsOfType(cups_);
            cupsFound = true;
        }
        if (std::none_of(cups_.begin(), cups_.end(), [ball](const auto* cup) { return cup->HasCounted(*ball); })) return false;
    }
    return true;
}

}  // namespace app
