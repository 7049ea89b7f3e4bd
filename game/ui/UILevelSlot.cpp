/*
 * Shows one level's number, stars and lock, and answers presses on a locked level. Show stores the
 * state that Refuse later checks, so a slot refuses or ignores a press according to its latest
 * Show.
 */
#include "game/ui/UILevelSlot.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

#include <string>

namespace VornGames {

void UILevelSlot::Show(int buildIndex, int number, int bestStars, bool locked) {
    buildIndex_ = buildIndex;
    locked_ = locked;
    // A locked slot counts as zero stars whatever best is passed in, so StarsShown agrees with the
    // hidden star images.
    starsShown_ = locked ? 0 : bestStars;
    if (auto* text = numberText.Get()) text->SetText(std::to_string(number));
    if (auto* back = background.Get()) back->SetColor(locked ? lockedColor : openColor);
    for (std::size_t i = 0; i < starImages.size(); ++i) {
        engine::Image* star = starImages[i].Get();
        if (!star) continue;
        star->GetGameObject().SetActive(!locked);
        star->SetColor(static_cast<int>(i) < starsShown_ ? starOnColor : starOffColor);
    }
    if (auto* lock = lockImage.Get()) lock->GetGameObject().SetActive(locked);
}

void UILevelSlot::Refuse() {
    if (!locked_) return;
    if (auto* rt = dynamic_cast<engine::RectTransform*>(&GetTransform())) {
        engine::tween::Kill(*rt, true);  // a second press starts from the slot's place
        engine::tween::DoShakeAnchorPos(*rt, 0.35f, engine::Vec2{18.0f, 0.0f}, 14, 0.0f, false, true);
    }
    engine::Image* lock = lockImage.Get();
    if (!lock) return;
    // Read once only: a press during an earlier flash would otherwise take a half-faded colour as
    // the lock's own and fade back to that.
    if (!lockColorTaken_) {
        lockColor_ = lock->GetColor();
        lockColorTaken_ = true;
    }
    engine::tween::Kill(*lock);
    lock->SetColor(refusedColor);
    engine::tween::DoColor(*lock, lockColor_, 0.6f);
}

}  // namespace VornGames
