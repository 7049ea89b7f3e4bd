/*
 * Shows the ink left as a bar and switches its colour and label while trimming. The reader's event
 * only resets `sinceTrim_`; Update reads that timer to choose the look, then advances it.
 */
#include "game/ui/UIInkMeter.h"

#include "engine/core/Engine.h"
#include "game/input/InputReader.h"

#include <algorithm>

namespace VornGames {

void UIInkMeter::Start() {
    InputReader* reader = InputReader::Instance(GetEngine()).Get();
    if (!reader) return;
    Listen(reader->OnNotAllowedMoreDraw(), this, &UIInkMeter::InputReader_OnNotAllowedMoreDraw);
}

void UIInkMeter::InputReader_OnNotAllowedMoreDraw() { sinceTrim_ = 0.0f; }

void UIInkMeter::Update() {
    const InputReader* reader = InputReader::Instance(GetEngine()).Get();
    const float budget = reader ? reader->MaxDrawingLength() : 0.0f;
    const float used = reader ? reader->CurrentLineTotalLength : 0.0f;
    // A budget of 10 with 4 used gives 0.6, and overshoot clamps to 0. A reader with no budget
    // shows empty, which also avoids dividing by zero.
    inkLeft_ = budget > 0.0f ? std::clamp(1.0f - used / budget, 0.0f, 1.0f) : (reader ? 0.0f : 1.0f);
    // Tested before the frame's time is added, so even a very long frame shows the trim once.
    const bool trimming = sinceTrim_ < kTrimShowsForSecs;
    sinceTrim_ += GetEngine().GetTime().deltaTime;
    engine::Image* bar = fill.Get();
    if (bar) bar->SetFillAmount(inkLeft_);
    // `shown_` lets the first frame through, when both trim flags may already be equal.
    if (shown_ && trimming == trimming_) return;  // the look changes only with the state
    shown_ = true;
    trimming_ = trimming;
    if (bar) bar->SetColor(trimming_ ? trimColor : inkColor);
    if (engine::UiText* text = label.Get()) {
        text->SetText(trimming_ ? kTrimLabel : kInkLabel);
        text->SetColor(trimming_ ? trimColor : engine::Color{1.0f, 1.0f, 1.0f, 0.8f});
    }
}

}  // namespace VornGames
