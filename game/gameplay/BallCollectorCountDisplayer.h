#pragma once
// The two world-space labels of a cup: its own collected count, which shakes on
// every count, and the level-wide target "/n". The collected label's object
// carries a RectTransform (outside any canvas its anchored position is its local
// position), and the shake moves that anchored position.

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace VornGames {

class BallCollectorCountDisplayer : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<BallCollectorCountDisplayer>& t) {
        t.Field("totalBallCountText", &BallCollectorCountDisplayer::totalBallCountText)
            .Field("collectedBallCountDisplayerText", &BallCollectorCountDisplayer::collectedBallCountDisplayerText)
            .Field("textShakeTweneerDuration", &BallCollectorCountDisplayer::textShakeTweneerDuration)
            .Field("textShakeTweneerStrength", &BallCollectorCountDisplayer::textShakeTweneerStrength)
            .Field("textShakeTweneerVibrato", &BallCollectorCountDisplayer::textShakeTweneerVibrato)
            .Field("textShakeTweneerRandomness", &BallCollectorCountDisplayer::textShakeTweneerRandomness);
    }

    // Shows the cup's collected count and shakes it (only the text before the first frame).
    void SetCollectedBallCountText(int amountToSet);
    // Shows "/" and the target.
    void SetTotalBallCountText(int totalBallCount);

    void Awake() override;
    void Start() override;

private:
    engine::Handle<engine::TextLabel> totalBallCountText;
    engine::Handle<engine::TextLabel> collectedBallCountDisplayerText;
    float textShakeTweneerDuration = 0.0f;    // seconds
    float textShakeTweneerStrength = 0.0f;    // world units of the anchored position
    int textShakeTweneerVibrato = 0;          // oscillations
    float textShakeTweneerRandomness = 5.0f;  // degrees, 5..85

    engine::Handle<engine::RectTransform> collectedBallCountDisplayerRT;
    engine::TweenHandle textShakeTweener;
};

}  // namespace VornGames
