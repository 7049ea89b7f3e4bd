#include "game/ui/StarEarnedAnimation.h"

#include "engine/core/Engine.h"
#include "engine/tween/TransformTweens.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/utils/Helpers.h"

namespace VornGames {

void StarEarnedAnimation::Awake() {
    levelCompletionSuccessManager = GetEngine().FindObjectOfType<LevelCompletionSuccessManager>();
}

void StarEarnedAnimation::OnEnable() {
    if (levelCompletionSuccessManager)
        Listen(levelCompletionSuccessManager->OnStarEarned(), this, &StarEarnedAnimation::StarScaleAnimation);
}

void StarEarnedAnimation::Start() {
    starsInitialScales.clear();
    // An empty handle still gets a zero entry, which keeps the indices of this list in step with
    // starTransforms.
    for (const auto& star : starTransforms) starsInitialScales.push_back(star ? star->GetLocalScale() : engine::Vec3{});
}

// A canvas element's world position is its point on the screen, so the burst goes
// to the world point behind that screen point, where the camera shows the star.
void StarEarnedAnimation::StarScaleAnimation(int starIndex) {
    // Star numbers begin at 1 and vector indices at 0, so star 3 uses entry 2; numbers outside
    // either list are dropped.
    const int i = starIndex - 1;
    if (i < 0 || i >= static_cast<int>(starTransforms.size()) || i >= static_cast<int>(starsInitialScales.size())) return;
    engine::RectTransform& star = *starTransforms[static_cast<std::size_t>(i)];
    star.GetGameObject().SetActive(true);
    // The punch is sized from the recorded scale, not the live one, which may be in mid-animation:
    // a resting scale of 1 gives a punch of 1.5.
    engine::tween::DoPunchScale(star, starsInitialScales[static_cast<std::size_t>(i)] * kPunchFactor, animDuration,
                                kPunchVibrato, kPunchElasticity);
    if (!starEarnedPs) return;
    const engine::Vec2 at = Utils::Helpers::GetWorldPositionOfCanvasElement(star);
    GetEngine().Instantiate(*starEarnedPs, engine::Vec3{at.x, at.y, 0.0f}, engine::Quat::Identity());
}

}  // namespace VornGames
