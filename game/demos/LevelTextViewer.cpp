#include "game/demos/LevelTextViewer.h"

#include <fmt/format.h>

void LevelTextViewer::OnEnable() {
    Listen(levelProgression->OnValueChanged(), this, &LevelTextViewer::UpdateText);
}

void LevelTextViewer::Start() {
    levelText = GetComponent<engine::TextLabel>();
    UpdateText(levelProgression->GetAmount());
}

void LevelTextViewer::UpdateText(int /*value*/) {
    if (!levelText) {
        return;  // a change before the first frame: Start shows it
    }
    levelText->SetText(fmt::format("Current level: {}", levelProgression->GetAmount()));
}
