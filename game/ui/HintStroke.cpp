/*
 * Ages the stroke by the frame time and scales its line's alpha down from the value read at Awake,
 * until the object is destroyed.
 */
#include "game/ui/HintStroke.h"

#include "engine/core/Engine.h"
#include "engine/render/LineRenderer.h"

#include <algorithm>

namespace VornGames {

float HintStroke::Opacity() const {
    // Keeps a zero duration out of the division below.
    if (fadeDurationInSecs <= 0.0f) return 0.0f;
    return std::clamp(1.0f - elapsed_ / fadeDurationInSecs, 0.0f, 1.0f);
}

void HintStroke::Awake() {
    if (const auto* line = GetComponent<engine::LineRenderer>()) startAlpha_ = line->GetColor().a;
}

void HintStroke::Update() {
    elapsed_ += GetEngine().GetTime().deltaTime;
    if (elapsed_ + kTolerance >= fadeDurationInSecs) {
        GetEngine().Destroy(&GetGameObject());
        return;
    }
    if (auto* line = GetComponent<engine::LineRenderer>()) {
        engine::Color c = line->GetColor();
        // With a start alpha of 0.8, 0.5 s into a 2 s fade gives 0.8 x 0.75 = 0.6.
        c.a = startAlpha_ * Opacity();
        line->SetColor(c);
    }
}

}  // namespace VornGames
