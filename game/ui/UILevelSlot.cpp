/*
 * Stores what a slot stands for and paints it in one pass, treating each widget as optional, so a
 * template may leave out the label, the lock or a star.
 */
#include "game/ui/UILevelSlot.h"

#include "engine/core/GameObject.h"

#include <string>

namespace VornGames {

void UILevelSlot::Show(int buildIndex, int number, int bestStars, bool locked) {
    buildIndex_ = buildIndex;
    locked_ = locked;
    // A locked slot reports 0 stars, whatever count was passed in.
    starsShown_ = locked ? 0 : bestStars;
    if (auto* text = numberText.Get()) text->SetText(std::to_string(number));
    if (auto* back = background.Get()) back->SetColor(locked ? lockedColor : openColor);
    if (auto* b = button.Get()) b->SetInteractable(!locked);
    for (std::size_t i = 0; i < starImages.size(); ++i) {
        engine::Image* star = starImages[i].Get();
        if (!star) continue;
        star->GetGameObject().SetActive(!locked);
        // With 2 stars shown, images 0 and 1 are lit and image 2 is dim.
        star->SetColor(static_cast<int>(i) < starsShown_ ? starOnColor : starOffColor);
    }
    if (auto* lock = lockImage.Get()) lock->GetGameObject().SetActive(locked);
}

}  // namespace VornGames
