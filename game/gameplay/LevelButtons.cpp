#include "game/gameplay/LevelButtons.h"

#include "engine/core/Engine.h"

namespace VornGames::LevelButtons {

void RollRestartButton(engine::Engine& engine) { (void)engine; }

void ShowNextLevelButton(engine::Engine& engine) { (void)engine; }

}  // namespace VornGames::LevelButtons
