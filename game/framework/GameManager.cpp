#include "game/framework/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/framework/EventManager.h"
#include "game/framework/LevelManager.h"
#include "game/gameplay/GravityChanger.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/ui/FakeLeaderboard.h"
#include "game/ui/FakeLeaderboardStarsFiller.h"
#include "game/ui/PlayerNicknameSetter.h"
#include "game/ui/RankCalculator.h"
#include "game/ui/UIRestartButtonController.h"
#include "game/utils/VornUtility.h"

namespace VornGames {

// The frame rate and the pool are set by every copy, also by one that then goes.
void GameManager::Awake() {
    engine::Engine& engine = GetEngine();
    engine.GetTime().targetFrameRate = kTargetFrameRate;
    engine::tween::SetCapacity(engine, kTweenCapacity, kSequenceCapacity);
    engine::Handle<GameManager>& instance = VornGames::EngineInstance<GameManager>::In(GetEngine());
    if (instance && instance.Get() != this) {
        engine.Destroy(&GetGameObject());
        return;
    }
    instance = engine::Handle<GameManager>(this);
    VornUtility::HostDelayedCalls(*this);
    EventManager::OnWin(GetEngine()).Subscribe(this, &GameManager::WinGameManager);
    EventManager::OnLose(GetEngine()).Subscribe(this, &GameManager::LoseGameManager);
    subscribed_ = true;
    rankCalculator = engine.FindObjectOfType<RankCalculator>();
    fakeLeaderboard = engine.FindObjectOfType<FakeLeaderboard>(true);
    levelCompletionSuccessManager = engine.FindObjectOfType<LevelCompletionSuccessManager>();
}

void GameManager::OnDisable() {
    if (!subscribed_) return;
    EventManager::OnWin(GetEngine()).Unsubscribe(this, &GameManager::WinGameManager);
    EventManager::OnLose(GetEngine()).Unsubscribe(this, &GameManager::LoseGameManager);
    subscribed_ = false;
}

void GameManager::LevelFinishedSequence() {
    if (finishing_) return;  // two presses in one frame finish the level once
    finishing_ = true;
    engine::Engine& engine = GetEngine();
    if (auto* gravity = engine.FindObjectOfType<GravityChanger>()) gravity->HideGravityButton();
    if (auto* restart = engine.FindObjectOfType<UIRestartButtonController>()) restart->HideRestartButton();
    StartRoutine(FinishLevel());
}

// The sequence needs no star to run: a press without one counts as one star.
int GameManager::EarnedStars() const {
    const LevelCompletionSuccessManager* stars = levelCompletionSuccessManager.Get();
    if (stars && stars->isThirdStarEarned) return 3;
    if (stars && stars->isSecondStarEarned) return 2;
    return 1;
}

// The new rank is stored before anything shows, so leaving during the
// animation keeps it. A level whose scene lacks the leaderboard (or the rank)
// says so and still moves on: the player is never stuck at the level's end.
engine::Routine GameManager::FinishLevel() {
    engine::Engine& engine = GetEngine();
    const int oldRank = rankCalculator ? rankCalculator->CurrentRank() : 1;
    int newRank = oldRank;
    if (rankCalculator) {
        rankCalculator->CalculateNewRank(EarnedStars());
        newRank = rankCalculator->CurrentRank();
    } else {
        engine::log::Errorf("GameManager on {}: the level has no RankCalculator", GetGameObject().GetPath());
    }
    if (fakeLeaderboard) {
        fakeLeaderboard->GetGameObject().SetActive(true);
        // A first-time player names themselves over the leaderboard before it climbs.
        while (PlayerNicknameSetter::AnyAsking(engine)) co_await engine::NextFrame{};
        if (auto* filler = engine.FindObjectOfType<FakeLeaderboardStarsFiller>(true)) filler->FillFakeLeaderboardCanvasStars();
        co_await fakeLeaderboard->StartFakeLeaderboardCO(oldRank, newRank);
    } else {
        engine::log::Errorf("GameManager on {}: the level has no FakeLeaderboard", GetGameObject().GetPath());
    }
    co_await engine::WaitForSeconds{kWaitBeforeNextLevelInSecs};
    if (auto levels = LevelManager::Instance(GetEngine())) levels->LoadNextLevel();
}

}  // namespace VornGames
