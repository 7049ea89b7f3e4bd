/*
 * Adds one for each OnBallWentOutPlayground event while enabled and compares the running total
 * with the needed amount. The total is never reset here, so reports from before a disable still
 * count after the component is enabled again.
 */
#include "game/gameplay/BallWentOutOfSightCatcher.h"

#include "engine/core/Engine.h"
#include "game/gameplay/BallCatcher.h"
#include "game/gameplay/LevelButtons.h"
#include "game/gameplay/SceneEvents.h"

namespace VornGames {

void BallWentOutOfSightCatcher::OnEnable() {
    SceneEvents::SubscribeToAll(GetEngine(), &BallCatcher::OnBallWentOutPlayground, this,
                                &BallWentOutOfSightCatcher::Ball2DCatcher_OnBallWentOutside);
}

void BallWentOutOfSightCatcher::OnDisable() {
    SceneEvents::UnsubscribeFromAll(GetEngine(), &BallCatcher::OnBallWentOutPlayground, this,
                                    &BallWentOutOfSightCatcher::Ball2DCatcher_OnBallWentOutside);
}

void BallWentOutOfSightCatcher::Ball2DCatcher_OnBallWentOutside() {
    ++currentAmountOfBallsWentOut;
    // With a needed amount of 0 or 1 the first report already rolls.
    if (currentAmountOfBallsWentOut >= amountOfBallsNeededToRestartLevel) LevelButtons::RollRestartButton(GetEngine());
}

}  // namespace VornGames
