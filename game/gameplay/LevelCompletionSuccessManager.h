#pragma once
// The judge of a level: turns the three star percentages into ball amounts,
// counts every accepted ball any cup announces and awards at most one star per
// ball, the lowest one whose amount is reached. It tells the cups which target to
// show next, and at the first star reveals the next-level button.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/SceneIssues.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

namespace VornGames {

class Ball2D;
class BallCollector;

class LevelCompletionSuccessManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelCompletionSuccessManager>& t) {
        t.Field("firstStarPercentage", &LevelCompletionSuccessManager::firstStarPercentage)
            .Field("secondStarPercentage", &LevelCompletionSuccessManager::secondStarPercentage)
            .Field("thirdStarPercentage", &LevelCompletionSuccessManager::thirdStarPercentage)
            .SceneCheck(&LevelCompletionSuccessManager::CheckScene);
    }

    // The balls a star needs: ceil(float(total) / 100 * float(percentage)), in
    // single precision and in this order, whose rounding is part of the rules
    // (30 balls at 100 % need 31).
    [[nodiscard]] static int BallAmountFor(int totalBallCount, int percentage);

    bool isFirstStarEarned = false;
    bool isSecondStarEarned = false;
    bool isThirdStarEarned = false;

    [[nodiscard]] int BallAmountToEarnFirstStar() const { return ballAmountToEarnFirstStar; }
    [[nodiscard]] int BallAmountToEarnSecondStar() const { return ballAmountToEarnSecondStar; }
    [[nodiscard]] int BallAmountToEarnThirdStar() const { return ballAmountToEarnThirdStar; }
    // Sum of the cups' ball counts (from the first frame on).
    [[nodiscard]] int TotalBallCount() const { return totalBallCount; }
    // Accepted balls announced by all cups so far.
    [[nodiscard]] int CurrentCollectedBall() const { return currentCollectedBall; }
    [[nodiscard]] int StarsEarned() const;
    // The percentage of the star `n` (1, 2, 3), for the level checks.
    [[nodiscard]] int StarPercentage(int n) const;

    // For the scene checks: a star whose amount exceeds the level's balls can never be earned.
    void CheckScene(engine::SceneIssues& issues) const;

    // The star's number, 1..3; its flag is already set.
    [[nodiscard]] engine::EventSink<int> OnStarEarned() { return engine::EventSink<int>(onStarEarned_); }
    // The target the cups show next.
    [[nodiscard]] engine::EventSink<int> OnBallCountDisplayerUpdate() {
        return engine::EventSink<int>(onBallCountDisplayerUpdate_);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    friend struct StarEarnedForTests;  // the star animation tests raise a star without balls

    // Raised here only; others subscribe through the sinks above.
    engine::Event<int> onStarEarned_;
    engine::Event<int> onBallCountDisplayerUpdate_;
    void CalculateBallCountForEachStarToEarn();
    void BallCollector_OnBallCollected(Ball2D& ball);
    void RaiseTarget(int target);

    int firstStarPercentage = 0;  // 0..100
    int secondStarPercentage = 0;
    int thirdStarPercentage = 0;

    int ballAmountToEarnFirstStar = 0;
    int ballAmountToEarnSecondStar = 0;
    int ballAmountToEarnThirdStar = 0;
    std::vector<engine::Handle<BallCollector>> ballCollectors;
    int totalBallCount = 0;
    int currentCollectedBall = 0;
};

}  // namespace VornGames
