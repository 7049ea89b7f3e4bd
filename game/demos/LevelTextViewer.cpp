#include "game/demos/LevelTextViewer.h"

#include <fmt/format.h>

void LevelTextViewer::OnEnable() {
    levelProgression->OnValueChanged().Subscribe(this, &LevelTextViewer::UpdateText);
}

void LevelTextViewer::OnDisable() {
    levelProgression->OnValueChanged().Unsubscribe(this, &LevelTextViewer::UpdateText);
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
