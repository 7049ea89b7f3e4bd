/*
 * Start finds the loader and empties the bar; each Update then shows the larger of timed and real
 * progress.
 */
#include "game/ui/UILoadingBar.h"

#include "engine/core/Engine.h"
#include "game/framework/SceneSystem.h"

#include <algorithm>

namespace VornGames {

void UILoadingBar::Start() {
    loader_ = GetEngine().FindObjectOfType<::SceneSystem>();
    if (engine::Image* bar = fill.Get()) bar->SetFillAmount(0.0f);
}

void UILoadingBar::Update() {
    elapsed_ += GetEngine().GetTime().deltaTime;
    const float waited = fillDurationInSecs > 0.0f ? std::min(elapsed_ / fillDurationInSecs, 1.0f) * kWaitShare : kWaitShare;
    const ::SceneSystem* loader = loader_.Get();
    // The lower bound is the last value shown, so the bar never moves back if the loader reports
    // less.
    shown_ = std::clamp(std::max(waited, loader ? loader->LoadingProgress() : 0.0f), shown_, 1.0f);
    if (engine::Image* bar = fill.Get()) bar->SetFillAmount(shown_);
}

}  // namespace VornGames
