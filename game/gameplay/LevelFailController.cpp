#include "game/gameplay/LevelFailController.h"

#include "engine/core/Engine.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/BallCatcher.h"
#include "game/gameplay/BallCollector.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/gameplay/SceneEvents.h"

#include <algorithm>

namespace VornGames {

void LevelFailController::Awake() {
    levelCompletionSuccessManager = GetEngine().FindObjectOfType<LevelCompletionSuccessManager>();
}

void LevelFailController::OnEnable() {
    SceneEvents::ListenToAll(&BallCatcher::OnBallWentOut, this, &LevelFailController::BallCatcher_OnBallWentOut);
}

void LevelFailController::Start() {
    for (const BallCollector* cup : GetEngine().FindObjectsOfType<BallCollector>()) {
        totalBallsCount += cup->BallCount();
        caringLiqud.push_back(cup->LiquidTypeAccept());
    }
}

void LevelFailController::BallCatcher_OnBallWentOut(Ball2D& ball) {
    // Two cups that accept Water leave two equal entries, but the search stops at the first, so
    // one lost water ball adds 1.
    if (std::find(caringLiqud.begin(), caringLiqud.end(), ball.LiquidType()) != caringLiqud.end()) ++destroyedBallsCount;
}

}  // namespace VornGames
