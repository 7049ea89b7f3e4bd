/*
 * Sums frame times and scales the text's starting alpha by the share of the duration still left.
 */
#include "game/ui/HintNote.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiText.h"

#include <algorithm>

namespace VornGames {

void HintNote::Awake() {
    if (const auto* text = GetComponent<engine::UiText>()) startAlpha_ = text->GetAlpha();
}

void HintNote::Update() {
    elapsed_ += GetEngine().GetTime().deltaTime;
    // Tested before the division below, so a duration of zero ends the note on its first update.
    if (elapsed_ + kTolerance >= fadeDurationInSecs) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    if (auto* text = GetComponent<engine::UiText>())
        text->SetAlpha(startAlpha_ * std::clamp(1.0f - elapsed_ / fadeDurationInSecs, 0.0f, 1.0f));
}

}  // namespace VornGames
