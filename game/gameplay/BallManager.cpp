/*
 * Turns trigger entries, cup and catcher events and a per-frame speed check into one piece of
 * advice to restart. A ball goes from OnTriggerEnter2D into enteredNotLoose_, moves to
 * ballsAreTracking when PromoteMovedBalls finds it far enough from its entry point, and leaves
 * either list through StopTracking. Update starts the Deneme wait once enough loose balls are
 * slow, and the flag Deneme sets at its end makes later updates return at once.
 */
#include "game/gameplay/BallManager.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/BallCatcher.h"
#include "game/gameplay/BallCollector.h"
#include "game/gameplay/SceneEvents.h"

#include <algorithm>
#include <cmath>

namespace VornGames {

int BallManager::LeastAmountFor(int percentage, int balls) {
    float share = static_cast<float>(percentage) / 100.0f;
    // 30 / 100 as a float is slightly more than 0.3, so times 50 it lands just above 15 and ceil
    // gives 16; multiplying first would give 1500 / 100 = 15 exactly.
    share = share * static_cast<float>(balls);
    return static_cast<int>(std::ceil(share));
}

void BallManager::OnEnable() {
    SceneEvents::ListenToAll(&BallCatcher::OnBallWentOut, this, &BallManager::BallCatcher_OnBallWentOut);
    SceneEvents::ListenToAll(&BallCollector::OnBallEnteredCollector, this, &BallManager::BallCollector_OnBallEnteredCollector);
}

// Runs in Start because a cup's BallCount is final only after its Awake.
void BallManager::Start() {
    int balls = 0;
    for (const BallCollector* cup : GetEngine().FindObjectsOfType<BallCollector>())
        if (Tracks(cup->LiquidTypeAccept())) balls += cup->BallCount();
    leastAmountOfBallsNeedsToBeTracking = LeastAmountFor(percentageOfTotalBalls, balls);
}

bool BallManager::Tracks(Liquid liquid) const {
    return std::find(liquidTypes.begin(), liquidTypes.end(), liquid) != liquidTypes.end();
}

void BallManager::OnTriggerEnter2D(engine::Collider2D& other) {
    Ball2D* ball = other.GetGameObject().GetComponent<Ball2D>();
    if (!ball) return;
    const engine::Handle<Ball2D> entered(ball);
    if (!Tracks(ball->LiquidType())) return;
    if (std::find(ballsAreTracking.begin(), ballsAreTracking.end(), entered) != ballsAreTracking.end()) return;
    // A ball that enters again while still listed keeps its first entry point; a new one would
    // restart its distance at zero.
    for (const Entered& e : enteredNotLoose_)
        if (e.ball == entered) return;
    const engine::Vec3 p = ball->GetTransform().GetPosition();
    enteredNotLoose_.push_back({entered, {p.x, p.y}});
}

void BallManager::PromoteMovedBalls() {
    // The predicate does the move itself: it appends to ballsAreTracking and returns true to erase
    // the ball here, so a ball is never in both lists. The distance is a straight line from the
    // entry point, so jittering in place does not add up.
    std::erase_if(enteredNotLoose_, [this](const Entered& e) {
        const Ball2D* ball = e.ball.Get();
        if (!ball) return true;  // gone before it ever moved: never loose
        const engine::Vec3 p = ball->GetTransform().GetPosition();
        if (engine::Vec2::Distance({p.x, p.y}, e.at) < kLooseDistance) return false;
        ballsAreTracking.push_back(e.ball);
        return true;
    });
}

void BallManager::BallCatcher_OnBallWentOut(Ball2D& ball) { StopTracking(ball); }
void BallManager::BallCollector_OnBallEnteredCollector(Ball2D& ball) { StopTracking(ball); }

void BallManager::StopTracking(Ball2D& ball) {
    const engine::Handle<Ball2D> gone(&ball);
    const auto found = std::find(ballsAreTracking.begin(), ballsAreTracking.end(), gone);
    if (found != ballsAreTracking.end()) ballsAreTracking.erase(found);
    // The ball may be collected before it ever counted as loose, so this list is cleared of it
    // too.
    std::erase_if(enteredNotLoose_, [&](const Entered& e) { return e.ball == gone; });
}

void BallManager::Update() {
    if (isEnoughBallStable) return;
    PromoteMovedBalls();
    const engine::Input& input = engine::Input::Of(GetEngine());
    if (input.GetMouseButtonDown(0) || input.GetMouseButton(0)) {
        if (pendingWait) StopRoutine(pendingWait);
        // With the handle emptied, the next calm frame without a press can start a fresh wait of
        // full length.
        pendingWait = {};
        return;
    }
    if (static_cast<int>(ballsAreTracking.size()) < leastAmountOfBallsNeedsToBeTracking) return;
    IsAllBallStable();
}

// A tracked ball that is gone (lava, a cup of another liquid) has no speed to read: it counts as settled.
void BallManager::IsAllBallStable() {
    for (const auto& tracked : ballsAreTracking) {
        const Ball2D* ball = tracked.Get();
        if (!ball) continue;
        const engine::Vec2 v = ball->Rb().GetVelocity();
        if (std::sqrt(v.x * v.x + v.y * v.y) >= minMagnitudeToBeStable) return;
    }
    // A wait already running is kept; without this test each calm frame would start another one.
    if (!pendingWait) pendingWait = StartRoutine(Deneme());
}

engine::Routine BallManager::Deneme() {
    co_await engine::WaitForSeconds{waitTimeToTriggerRestartButton};
    GetEngine().RaiseGuarded(*this, "OnRestartAdvised", onRestartAdvised_);
    isEnoughBallStable = true;
    pendingWait = {};
}

}  // namespace VornGames
