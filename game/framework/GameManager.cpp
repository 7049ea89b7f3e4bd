#include "game/framework/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/framework/EventManager.h"
#include "game/framework/LevelManager.h"
#include "game/ui/RankCalculator.h"
#include "game/ui/UIRestartButtonController.h"

namespace VornGames {

// The frame rate and the pool are set by every copy, also by one that then goes.
void GameManager::Awake() {
    engine::Engine& engine = GetEngine();
    engine.GetTime().targetFrameRate = kTargetFrameRate;
    engine::tween::SetCapacity(engine, kTweenCapacity, kSequenceCapacity);
    if (instance && instance.Get() != this) {
        engine.Destroy(&GetGameObject());
        return;
    }
    instance = engine::Handle<GameManager>(this);
    EventManager::OnWin().Subscribe(this, &GameManager::WinGameManager);
    EventManager::OnLose().Subscribe(this, &GameManager::LoseGameManager);
    subscribed_ = true;
    rankCalculator = engine.FindObjectOfType<RankCalculator>();
}

void GameManager::OnDisable() {
    if (!subscribed_) return;
    EventManager::OnWin().Unsubscribe(this, &GameManager::WinGameManager);
    EventManager::OnLose().Unsubscribe(this, &GameManager::LoseGameManager);
    subscribed_ = false;
}

void GameManager::LevelFinishedSequence() {
    if (finishing_) return;  // two presses in one frame finish the level once
    finishing_ = true;
    if (auto* restart = GetEngine().FindObjectOfType<UIRestartButtonController>()) restart->HideRestartButton();
    StartRoutine(FinishLevel());
}

engine::Routine GameManager::FinishLevel() {
    const int stars = 1;
    rankCalculator->CalculateNewRank(stars);
    co_await engine::WaitForSeconds{kWaitBeforeNextLevelInSecs};
    if (auto levels = LevelManager::Instance()) levels->LoadNextLevel();
}

}  // namespace VornGames
