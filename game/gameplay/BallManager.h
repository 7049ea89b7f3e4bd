#pragma once
// Decides when a level has stalled. It tracks the loose balls of chosen liquids
// (entered its zone, neither collected nor taken by a catcher); once enough are
// loose and all of them are slower than `minMagnitudeToBeStable` while nobody
// touches the screen, it waits `waitTimeToTriggerRestartButton` seconds and raises
// OnRestartAdvised (the restart button rolls). A touch during the wait cancels it.
//
// A ball of a tracked liquid that enters the zone is loose only once it has
// moved `kLooseDistance` from where it entered: balls resting in a closed
// hopper are waiting for the player, not stalled, so a level never calls for
// a retry before anything has left its hopper.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/Liquid.h"

#include <vector>

namespace VornGames {

class Ball2D;

class BallManager : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BallManager>& t) {
        t.Field("waitTimeToTriggerRestartButton", &BallManager::waitTimeToTriggerRestartButton)
            .Field("liquidTypes", &BallManager::liquidTypes)
            .Field("minMagnitudeToBeStable", &BallManager::minMagnitudeToBeStable)
            .Field("percentageOfTotalBalls", &BallManager::percentageOfTotalBalls);
    }

    // ceil((float(percentage) / 100) * float(balls)), in single precision and in
    // this order (the star amounts use the other order; 30 % of 50 gives 16 here).
    [[nodiscard]] static int LeastAmountFor(int percentage, int balls);
    // World units a ball travels from its entry point before it counts as loose
    // (five ball widths: more than a hopper's balls settle, less than any fall).
    static constexpr float kLooseDistance = 1.0f;

    [[nodiscard]] int LeastAmountOfBallsNeedsToBeTracking() const { return leastAmountOfBallsNeedsToBeTracking; }
    // Loose balls, in the order they entered; one destroyed by other means stays
    // (its handle reads empty) and counts as settled.
    [[nodiscard]] const std::vector<engine::Handle<Ball2D>>& BallsAreTracking() const { return ballsAreTracking; }
    [[nodiscard]] bool IsWaiting() const { return static_cast<bool>(pendingWait); }
    [[nodiscard]] bool IsEnoughBallStable() const { return isEnoughBallStable; }

    void BallCatcher_OnBallWentOut(Ball2D& ball);
    void BallCollector_OnBallEnteredCollector(Ball2D& ball);

    // Raised when the level has stalled: the player may want to start again.
    [[nodiscard]] engine::EventSink<> OnRestartAdvised() { return engine::EventSink<>(onRestartAdvised_); }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    [[nodiscard]] bool Tracks(Liquid liquid) const;
    void StopTracking(Ball2D& ball);
    // Balls that have left their entry point join the loose ones.
    void PromoteMovedBalls();
    void IsAllBallStable();
    engine::Routine Deneme();

    float waitTimeToTriggerRestartButton = 0.0f;  // seconds from the stable moment to the roll
    std::vector<Liquid> liquidTypes;              // tracked liquids, distinct
    float minMagnitudeToBeStable = 0.0f;          // units per second; a ball this fast or faster is moving
    int percentageOfTotalBalls = 0;               // 0..100

    int leastAmountOfBallsNeedsToBeTracking = 0;
    std::vector<engine::Handle<Ball2D>> ballsAreTracking;
    struct Entered {
        engine::Handle<Ball2D> ball;
        engine::Vec2 at;  // where it entered the zone
    };
    std::vector<Entered> enteredNotLoose_;  // in the zone, not yet moved away (a hopper's balls)
    bool isEnoughBallStable = false;  // the roll was asked for: final
    engine::RoutineHandle pendingWait;
    engine::Event<> onRestartAdvised_;
};

}  // namespace VornGames
