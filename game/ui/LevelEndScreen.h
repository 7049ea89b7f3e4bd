#pragma once
// The level's end as the player sees it, on the level canvas. When the GameManager
// begins the end it works out the new rank from the stars and stores it before
// anything shows, opens the leaderboard screen (after a first-time player has named
// themselves) with the earned stars, and plays the climb; the next level waits for it.
// A level whose scene lacks the leaderboard (or the rank) says so and still moves on.

#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"

namespace VornGames {

class FakeLeaderboard;
class LevelCompletionSuccessManager;
class RankCalculator;

class LevelEndScreen : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelEndScreen>& /*t*/) {}

    // 1 to 3; a level ended without a star counts as one.
    [[nodiscard]] int EarnedStars() const;

protected:
    void Start() override;

private:
    void GameManager_OnLevelFinishing();
    engine::Routine ShowLeaderboard();

    engine::Handle<RankCalculator> rankCalculator;
    engine::Handle<FakeLeaderboard> fakeLeaderboard;  // the leaderboard screen, inactive during play
    engine::Handle<LevelCompletionSuccessManager> levelCompletionSuccessManager;
};

}  // namespace VornGames
