/*
 * Keeps a running total of the catchers' reports and compares it with the threshold after each
 * one.
 */
#include "game/gameplay/BallWentOutOfSightCatcher.h"

#include "engine/core/Engine.h"
#include "game/gameplay/BallCatcher.h"
#include "game/gameplay/SceneEvents.h"

namespace VornGames {

void BallWentOutOfSightCatcher::OnEnable() {
    SceneEvents::ListenToAll(&BallCatcher::OnBallWentOutPlayground, this,
                             &BallWentOutOfSightCatcher::Ball2DCatcher_OnBallWentOutside);
}

void BallWentOutOfSightCatcher::Ball2DCatcher_OnBallWentOutside() {
    ++currentAmountOfBallsWentOut;
    // With a threshold of 3, the first two reports only count, while the third and each later one
    // raise the event.
    if (currentAmountOfBallsWentOut >= amountOfBallsNeededToRestartLevel) GetEngine().RaiseGuarded(*this, "OnRestartAdvised", onRestartAdvised_);
}

}  // namespace VornGames
