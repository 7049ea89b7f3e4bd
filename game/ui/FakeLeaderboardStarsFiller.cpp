/*
 * Sets the strip's fill from the star flags of the level's judge, looked up once at Awake, and
 * eases to it with a tween.
 */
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
    // The highest star is tested first: with both flags set, testing the second star first would
    // stop the fill at 0.706.
    if (stars && stars->isThirdStarEarned) FillStarTween(thirdStarFillAmount);
    else if (stars && stars->isSecondStarEarned) FillStarTween(secondStarFillAmount);
    else FillStarTween(firstStarFillAmount);
}

void FakeLeaderboardStarsFiller::FillStarTween(float fillAmount) {
    engine::tween::DoFillAmount(*starImage, fillAmount, starFillDuration).SetEase(engine::Ease::InOutSine);
}

}  // namespace VornGames
