#pragma once
// The level scene's coordinator of the level's end. On creation it sets the
// frame rate and the tween pool for the level; it remembers whether the game
// last reported a win or a loss; and it runs the level-finished sequence when
// the next-level button is pressed: it announces the end (the HUD hides its
// buttons, the leaderboard screen works out the rank and starts its climb), waits
// for every step it was handed, and two seconds later loads the next level.
// It knows nothing of the HUD: the HUD listens to it.
//
// `GameManager::Instance(engine)` is the engine's live one; later copies remove themselves.

#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "game/utils/EngineInstance.h"

#include <vector>

namespace VornGames {

class GameManager : public engine::Component {
public:
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kTweenCapacity = 1000;
    static constexpr int kSequenceCapacity = 50;
    static constexpr float kWaitBeforeNextLevelInSecs = 2.0f;

    // The live GameManager, or empty (the previous level's reads empty after a load).
    [[nodiscard]] static engine::Handle<GameManager> Instance(engine::Engine& engine) {
        return VornGames::EngineInstance<GameManager>::In(engine);
    }

    // Runs the level's end; the second call of a level does nothing.
    void LevelFinishedSequence();
    // Raised once, when the level's end begins, before anything of it runs.
    [[nodiscard]] engine::EventSink<> OnLevelFinishing() { return engine::EventSink<>(onLevelFinishing); }
    // From a handler of OnLevelFinishing: the next level also waits for `step` (a
    // routine another component runs, such as the leaderboard's climb) to end.
    void HoldNextLevelFor(engine::RoutineHandle step) { heldBy_.push_back(step); }
    [[nodiscard]] bool DidWin() const { return didWin; }
    // The level's end has begun.
    [[nodiscard]] bool IsFinishing() const { return finishing_; }

    void WinGameManager() { didWin = true; }
    void LoseGameManager() { didWin = false; }

protected:
    void Awake() override;

private:
    engine::Routine FinishLevel();

    bool didWin = false;
    bool finishing_ = false;
    engine::Event<> onLevelFinishing;
    std::vector<engine::RoutineHandle> heldBy_;
};

}  // namespace VornGames
