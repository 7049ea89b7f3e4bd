#include "game/demos/UIFPSDisplayer.h"

#include "engine/core/Engine.h"

#include <cmath>
#include <numeric>
#include <string>

namespace VornGames {

void UIFPSDisplayer::Awake() {
    frameDeltaTimeArray.fill(0.0f);
    lastFrameIndex = 0;
}

void UIFPSDisplayer::Update() {
    frameDeltaTimeArray[static_cast<std::size_t>(lastFrameIndex)] = GetEngine().GetTime().unscaledDeltaTime;
    lastFrameIndex = (lastFrameIndex + 1) % kFrames;
    const float sum = std::accumulate(frameDeltaTimeArray.begin(), frameDeltaTimeArray.end(), 0.0f);
    // Frames of no time at all would make the rate infinite: keep the last read-out.
    if (!(sum > 0.0f)) return;
    const float rate = static_cast<float>(kFrames) / sum;
    // To the nearest whole number, a tie to the even one (the default rounding mode).
    const long long shown = std::isfinite(rate) ? std::llrint(rate) : 0;
    if (engine::TextLabel* text = fpsText.Get()) text->SetText(std::to_string(shown));
}

}  // namespace VornGames
