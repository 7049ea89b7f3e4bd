#pragma once
// The level scene's coordinator of the level's end. On creation it sets the
// frame rate and the tween pool for the level; it remembers whether the game
// last reported a win or a loss; and it runs the level-finished sequence when
// the next-level button is pressed: in-level buttons hide, the new rank is
// worked out and stored, the leaderboard screen shows the stars and the climb,
// and two seconds later the next level loads.
//
// `GameManager::Instance(engine)` is the engine's live one; later copies remove themselves.

#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "game/utils/EngineInstance.h"

namespace VornGames {

class FakeLeaderboard;
class LevelCompletionSuccessManager;
class RankCalculator;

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
    [[nodiscard]] bool DidWin() const { return didWin; }
    // The level's end has begun.
    [[nodiscard]] bool IsFinishing() const { return finishing_; }

    void WinGameManager() { didWin = true; }
    void LoseGameManager() { didWin = false; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine FinishLevel();
    [[nodiscard]] int EarnedStars() const;

    engine::Handle<RankCalculator> rankCalculator;
    engine::Handle<FakeLeaderboard> fakeLeaderboard;  // the leaderboard screen, inactive during play
    engine::Handle<LevelCompletionSuccessManager> levelCompletionSuccessManager;
    bool didWin = false;
    bool finishing_ = false;
    bool subscribed_ = false;

};

}  // namespace VornGames
