#include "game/ui/FakeLeaderboardStarsFiller.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiTweens.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"

namespace VornGames {

void FakeLeaderboardStarsFiller::Awake() {
    levelCompletionSuccessManager = GetEngine().FindObjectOfType<LevelCompletionSuccessManager>();
}

// No star at all fills one: the screen only opens after the first star.
void FakeLeaderboardStarsFiller::FillFakeLeaderboardCanvasStars() {
    const LevelCompletionSuccessManager* stars = levelCompletionSuccessManager.Get();
    int earned = 1;
    if (stars && stars->isThirdStarEarned) earned = 3;
    else if (stars && stars->isSecondStarEarned) earned = 2;
    FillStarTween(earned == 3 ? thirdStarFillAmount : earned == 2 ? secondStarFillAmount : firstStarFillAmount);
    LightEarnedIcons(earned);
}

// Star k lights when the fill reaches it (the strip's stars sit at 1/6, 1/2 and 5/6).
void FakeLeaderboardStarsFiller::LightEarnedIcons(int earned) {
    constexpr float kIconAt[] = {0.309f, 0.706f, 1.0f};
    for (int i = 0; i < earned && i < static_cast<int>(starIcons.size()) && i < 3; ++i) {
        engine::Image* icon = starIcons[static_cast<std::size_t>(i)].Get();
        if (!icon) continue;
        engine::tween::DoColor(*icon, earnedColor, starFillDuration * 0.25f).SetDelay(starFillDuration * kIconAt[i] * 0.75f);
    }
}

void FakeLeaderboardStarsFiller::FillStarTween(float fillAmount) {
    engine::tween::DoFillAmount(*starImage, fillAmount, starFillDuration).SetEase(engine::Ease::InOutSine);
}

}  // namespace VornGames
