#pragma once
// The calls the level's rules make into the level-end buttons, each found by type
// at the moment of the call and skipped when the scene has none.

namespace engine { class Engine; }

namespace VornGames::LevelButtons {

// Asks the restart button to start its attention roll (it ignores repeats).
void RollRestartButton(engine::Engine& engine);
// Shows the next-level button and starts its pulse (once per level, at the first star).
void ShowNextLevelButton(engine::Engine& engine);

}  // namespace VornGames::LevelButtons
