#pragma once
// The star icons of the level's heads-up display: as each star is earned its
// icon switches on with a punch of its scale, and a burst plays at the icon's
// place in the world.

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace VornGames {

class LevelCompletionSuccessManager;

class StarEarnedAnimation : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StarEarnedAnimation>& t) {
        t.Field("starEarnedPs", &StarEarnedAnimation::starEarnedPs)
            .Field("starTransforms", &StarEarnedAnimation::starTransforms)
            .Field("animDuration", &StarEarnedAnimation::animDuration);
    }

    static constexpr float kPunchFactor = 1.5f;
    static constexpr int kPunchVibrato = 3;
    static constexpr float kPunchElasticity = 0.4f;

    // The handler of the star manager's OnStarEarned; `starIndex` is 1, 2 or 3.
    void StarScaleAnimation(int starIndex);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Handle<LevelCompletionSuccessManager> levelCompletionSuccessManager;
    engine::Handle<engine::GameObject> starEarnedPs;                  // the burst's template
    std::vector<engine::Handle<engine::RectTransform>> starTransforms;  // star 1, 2, 3; inactive until earned
    float animDuration = 0.0f;                                        // seconds of the punch
    std::vector<engine::Vec3> starsInitialScales;                     // taken on the first frame
};

}  // namespace VornGames
