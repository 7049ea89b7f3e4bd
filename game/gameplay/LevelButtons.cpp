/*
 * Passes level events on to the UI controllers, so callers need no UI headers. Searching at each
 * call means no pointer is kept that could outlive its button.
 */
#include "game/gameplay/LevelButtons.h"

#include "engine/core/Engine.h"
#include "game/ui/UINextLevelButtonController.h"
#include "game/ui/UIRestartButtonController.h"

namespace VornGames::LevelButtons {

void RollRestartButton(engine::Engine& engine) {
    if (auto* restart = engine.FindObjectOfType<UIRestartButtonController>()) restart->Roll();
}

void ShowNextLevelButton(engine::Engine& engine) {
    if (auto* next = engine.FindObjectOfType<UINextLevelButtonController>()) next->ToggleScaleTweener();
}

}  // namespace VornGames::LevelButtons
