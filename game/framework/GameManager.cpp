#include "game/framework/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/framework/EventManager.h"
#include "game/framework/LevelManager.h"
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
    Listen(EventManager::OnWin(GetEngine()), this, &GameManager::WinGameManager);
    Listen(EventManager::OnLose(GetEngine()), this, &GameManager::LoseGameManager);
}

void GameManager::LevelFinishedSequence() {
    if (finishing_) return;  // two presses in one frame finish the level once
    finishing_ = true;
    GetEngine().RaiseGuarded(*this, "OnLevelFinishing", onLevelFinishing);
    StartRoutine(FinishLevel());
}

// A level whose scene lacks the leaderboard still moves on: the player is never
// stuck at the level's end.
engine::Routine GameManager::FinishLevel() {
    for (std::size_t i = 0; i < heldBy_.size(); ++i) co_await engine::WaitRoutine{heldBy_[i]};
    co_await engine::WaitForSeconds{kWaitBeforeNextLevelInSecs};
    if (auto levels = LevelManager::Instance(GetEngine())) levels->LoadNextLevel();
}

}  // namespace VornGames
