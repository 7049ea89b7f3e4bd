#include "game/gameplay/BallWentOutOfSightCatcher.h"

#include "engine/core/Engine.h"
#include "game/gameplay/BallCatcher.h"
#include "game/gameplay/LevelButtons.h"

namespace VornGames {

void BallWentOutOfSightCatcher::OnEnable() {
    for (BallCatcher* catcher : GetEngine().FindObjectsOfType<BallCatcher>())
        catcher->OnBallWentOutPlayground.Subscribe(this, &BallWentOutOfSightCatcher::Ball2DCatcher_OnBallWentOutside);
}

void BallWentOutOfSightCatcher::OnDisable() {
    for (BallCatcher* catcher : GetEngine().FindObjectsOfType<BallCatcher>())
        catcher->OnBallWentOutPlayground.Unsubscribe(this, &BallWentOutOfSightCatcher::Ball2DCatcher_OnBallWentOutside);
}

void BallWentOutOfSightCatcher::Ball2DCatcher_OnBallWentOutside() {
    ++currentAmountOfBallsWentOut;
    if (currentAmountOfBallsWentOut >= amountOfBallsNeededToRestartLevel) LevelButtons::RollRestartButton(GetEngine());
}

}  // namespace VornGames
