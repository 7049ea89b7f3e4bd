#include "game/gameplay/LevelCompletionSuccessManager.h"

#include "engine/core/Engine.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/BallCollector.h"
#include "game/gameplay/SceneCounts.h"

#include <fmt/format.h>

#include <cmath>

namespace VornGames {

int LevelCompletionSuccessManager::BallAmountFor(int totalBallCount, int percentage) {
    // Dividing the ball count first matters: 50 balls at 30 % give 0.5 * 30 = 15 exactly, while
    // BallManager::LeastAmountFor, which divides the percentage, gets 16 from the same numbers.
    float amount = static_cast<float>(totalBallCount) / 100.0f;
    amount = amount * static_cast<float>(percentage);
    return static_cast<int>(std::ceil(amount));
}

int LevelCompletionSuccessManager::StarsEarned() const {
    return static_cast<int>(isFirstStarEarned) + static_cast<int>(isSecondStarEarned) +
           static_cast<int>(isThirdStarEarned);
}

// Any n other than 1 or 2 gives the third star's percentage.
int LevelCompletionSuccessManager::StarPercentage(int n) const {
    if (n == 1) return firstStarPercentage;
    if (n == 2) return secondStarPercentage;
    return thirdStarPercentage;
}

namespace {

// What the cups of `scene` will count on creation: the balls of each cup's liquid.
int BallsTheCupsCount(const engine::Scene& scene) {
    int total = 0;
    for (const auto& cupObject : scene.Objects()) {
        const BallCollector* cup = cupObject->GetComponent<BallCollector>();
        if (cup && ActiveOnLoad(*cupObject)) total += BallsOnLoad(scene, cup->LiquidTypeAccept());
    }
    return total;
}

}  // namespace

void LevelCompletionSuccessManager::CheckScene(engine::SceneIssues& issues) const {
    const engine::Scene& scene = GetGameObject().GetScene();
    if (CupsOnLoad(scene) == 0) {
        issues.Error({}, "the level has no cup (BallCollector): no ball can ever be counted");
        return;
    }
    const int total = BallsTheCupsCount(scene);
    if (total == 0) return;  // each cup reports that no ball of the level is of its liquid
    const char* fields[] = {"firstStarPercentage", "secondStarPercentage", "thirdStarPercentage"};
    for (int star = 1; star <= 3; ++star) {
        const int percentage = StarPercentage(star);
        if (percentage < 1 || percentage > 100) {
            issues.Error(fields[star - 1], fmt::format("star {} is at {} %: a star percentage is 1 to 100", star, percentage));
            continue;
        }
        if (star > 1 && percentage < StarPercentage(star - 1))
            issues.Error(fields[star - 1], fmt::format("star {} at {} % is below star {} at {} %: the stars go up in order",
                                                       star, percentage, star - 1, StarPercentage(star - 1)));
        const int amount = BallAmountFor(total, percentage);
        if (amount > total)
            issues.Error(fields[star - 1], fmt::format("star {} needs {} balls at {} %, but the cups count only {}: "
                                                       "it can never be earned",
                                                       star, amount, percentage, total));
    }
}

void LevelCompletionSuccessManager::Awake() {
    for (BallCollector* cup : GetEngine().FindObjectsOfType<BallCollector>()) ballCollectors.emplace_back(cup);
}

void LevelCompletionSuccessManager::OnEnable() {
    for (const auto& cup : ballCollectors)
        if (auto* c = cup.Get()) Listen(c->OnBallEnteredCollector(), this, &LevelCompletionSuccessManager::BallCollector_OnBallCollected);
}

void LevelCompletionSuccessManager::Start() { CalculateBallCountForEachStarToEarn(); }

void LevelCompletionSuccessManager::CalculateBallCountForEachStarToEarn() {
    totalBallCount = 0;
    for (const auto& cup : ballCollectors)
        if (auto* c = cup.Get()) totalBallCount += c->BallCount();
    ballAmountToEarnFirstStar = BallAmountFor(totalBallCount, firstStarPercentage);
    ballAmountToEarnSecondStar = BallAmountFor(totalBallCount, secondStarPercentage);
    ballAmountToEarnThirdStar = BallAmountFor(totalBallCount, thirdStarPercentage);
    RaiseTarget(ballAmountToEarnFirstStar);
}

void LevelCompletionSuccessManager::BallCollector_OnBallCollected(Ball2D& /*ball*/) {
    const int collected = ++currentCollectedBall;
    if (!isFirstStarEarned && collected >= ballAmountToEarnFirstStar) {
        isFirstStarEarned = true;
        onStarEarned_.Raise(1);
        RaiseTarget(ballAmountToEarnSecondStar);
    } else if (!isSecondStarEarned && collected >= ballAmountToEarnSecondStar) {
        isSecondStarEarned = true;
        onStarEarned_.Raise(2);
        RaiseTarget(ballAmountToEarnThirdStar);
    } else if (!isThirdStarEarned && collected >= ballAmountToEarnThirdStar) {
        isThirdStarEarned = true;
        onStarEarned_.Raise(3);
        RaiseTarget(totalBallCount);
    }
}

void LevelCompletionSuccessManager::RaiseTarget(int target) {
    if (onBallCountDisplayerUpdate_.HandlerCount() > 0) onBallCountDisplayerUpdate_.Raise(target);
}

}  // namespace VornGames
