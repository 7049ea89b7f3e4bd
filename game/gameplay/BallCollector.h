#pragma once
// A cup that accepts one liquid. It counts each ball of that liquid the first
// time it falls in (the ball stays in the cup) and announces it once; balls of
// any other liquid are wiped out, with the water-boil effect, after a random
// 0 to 0.25 s. Its labels show its own count and the level-wide target.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/SceneIssues.h"
#include "engine/core/TypeRegistry.h"
#include "game/gameplay/Ball2D.h"
#include "game/gameplay/BallCollectorCountDisplayer.h"
#include "game/gameplay/Liquid.h"

#include <vector>

namespace VornGames {

class BallCollector : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BallCollector>& t) {
        t.Field("ballCollectorCountDisplayer", &BallCollector::ballCollectorCountDisplayer)
            .Field("LiquidTypeAccept", &BallCollector::liquidTypeAccept)
            .SceneCheck(&BallCollector::CheckScene);
    }

    // For the scene checks: a cup whose liquid no ball of the level has can never count.
    void CheckScene(engine::SceneIssues& issues) const;

    [[nodiscard]] Liquid LiquidTypeAccept() const { return liquidTypeAccept; }
    // Balls of the accepted liquid in the level at creation (final after Awake).
    [[nodiscard]] int BallCount() const { return ballCount; }
    // Accepted balls that have fallen into this cup so far.
    [[nodiscard]] int CollectedBallCount() const { return currentlyCollectedBallCount; }
    // Whether `ball` is of this cup's liquid and has been counted here.
    [[nodiscard]] bool HasCounted(const Ball2D& ball) const;
    // Raised once for each accepted ball that enters.
    [[nodiscard]] engine::EventSink<Ball2D&> OnBallEnteredCollector() {
        return engine::EventSink<Ball2D&>(onBallEnteredCollector_);
    }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    // Raised here only; others subscribe through OnBallEnteredCollector().
    engine::Event<Ball2D&> onBallEnteredCollector_;
    void FindLiquidTypeOfThisInScene();
    void UpdateBallCollectorCountDisplayer();
    engine::Routine BallWipeOutCO(engine::Handle<Ball2D> ball);
    void BallCollector_OnBallCountDisplayerUpdate(int countToSetTotal);

    engine::Handle<BallCollectorCountDisplayer> ballCollectorCountDisplayer;
    Liquid liquidTypeAccept = Liquid::None;

    int ballCount = 0;
    int currentlyCollectedBallCount = 0;
    // Accepted balls not yet counted here; a ball destroyed elsewhere stays (and is never counted).
    std::vector<engine::Handle<Ball2D>> balls;
};

}  // namespace VornGames
