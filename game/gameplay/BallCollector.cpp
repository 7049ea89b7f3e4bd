/*
 * Counts the balls of one liquid that enter the cup, each once, and wipes out the others after a
 * short random wait. Awake lists every matching ball of the scene as awaited, and a ball leaves
 * the list when it is counted, so absence from it means counted. The displayed total comes
 * separately, through the level judge's event.
 */
#include "game/gameplay/BallCollector.h"

#include "engine/core/Engine.h"
#include "engine/physics2d/Collider2D.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/gameplay/SceneCounts.h"

#include <fmt/format.h>

#include <algorithm>

namespace VornGames {

void BallCollector::CheckScene(engine::SceneIssues& issues) const {
    if (!ActiveOnLoad(GetGameObject())) return;
    if (BallsOnLoad(GetGameObject().GetScene(), liquidTypeAccept) == 0)
        issues.Error("LiquidTypeAccept", fmt::format("the cup takes {}, but no ball of the level is {}: it can never count",
                                                     EnumNamesOf(liquidTypeAccept)[static_cast<std::size_t>(liquidTypeAccept)],
                                                     EnumNamesOf(liquidTypeAccept)[static_cast<std::size_t>(liquidTypeAccept)]));
}

void BallCollector::Awake() { FindLiquidTypeOfThisInScene(); }

// The list is taken once. A matching ball created later is not on it, so its entry is ignored and
// HasCounted answers true for it.
void BallCollector::FindLiquidTypeOfThisInScene() {
    for (Ball2D* ball : GetEngine().FindObjectsOfType<Ball2D>()) {
        if (ball->LiquidType() == liquidTypeAccept) balls.emplace_back(ball);
    }
    ballCount = static_cast<int>(balls.size());
}

// The cup never unsubscribes: both live and die with the level.
void BallCollector::OnEnable() {
    if (auto* judge = GetEngine().FindObjectOfType<LevelCompletionSuccessManager>())
        judge->OnBallCountDisplayerUpdate().Subscribe(this, &BallCollector::BallCollector_OnBallCountDisplayerUpdate);
}

void BallCollector::Start() {
    if (auto* display = ballCollectorCountDisplayer.Get()) display->SetCollectedBallCountText(currentlyCollectedBallCount);
}

bool BallCollector::HasCounted(const Ball2D& ball) const {
    if (ball.LiquidType() != liquidTypeAccept) return false;
    // Comparing ids avoids dereferencing the listed handles, whose balls may be gone.
    return std::none_of(balls.begin(), balls.end(), [&ball](const auto& waiting) { return waiting.Id() == ball.Id(); });
}

void BallCollector::OnTriggerEnter2D(engine::Collider2D& other) {
    Ball2D* ball = other.GetGameObject().GetComponent<Ball2D>();
    if (!ball) return;
    if (ball->LiquidType() != liquidTypeAccept) {
        // A ball that re-enters during its wait starts a second routine, which stops once the
        // first has destroyed it.
        StartRoutine(BallWipeOutCO(ball));
        return;
    }
    const engine::Handle<Ball2D> entered(ball);
    if (std::find(balls.begin(), balls.end(), entered) == balls.end()) return;  // counted before: it left and came back
    // The display changes before the event and the list after it, so during the event handlers see
    // the new number while HasCounted is still false for this ball.
    UpdateBallCollectorCountDisplayer();
    if (onBallEnteredCollector_.HandlerCount() > 0) onBallEnteredCollector_.Raise(*ball);
    std::erase(balls, entered);
}

void BallCollector::UpdateBallCollectorCountDisplayer() {
    ++currentlyCollectedBallCount;
    if (auto* display = ballCollectorCountDisplayer.Get()) display->SetCollectedBallCountText(currentlyCollectedBallCount);
}

// The ball keeps rolling while the cup waits. One already on its way out (lava, a
// catcher, another wipe-out) is passed over, so it gets no second effect.
engine::Routine BallCollector::BallWipeOutCO(engine::Handle<Ball2D> ball) {
    // Each ball draws its own wait, which spreads out the removal of balls that arrive together.
    co_await engine::WaitForSeconds{GetEngine().GetRandom().Range(0.0f, 0.25f)};
    // The handle is resolved only after the wait, since the ball may have died meanwhile.
    Ball2D* b = ball.Get();
    if (!b || b->GetGameObject().IsDestroyPending()) co_return;
    b->PlayDestroyParticle();
    GetEngine().Destroy(&b->GetGameObject());
}

void BallCollector::BallCollector_OnBallCountDisplayerUpdate(int countToSetTotal) {
    if (auto* display = ballCollectorCountDisplayer.Get()) display->SetTotalBallCountText(countToSetTotal);
}

}  // namespace VornGames
