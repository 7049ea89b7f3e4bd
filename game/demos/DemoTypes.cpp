/*
 * Puts the demo components and one data asset type into the registry, each under the name by which
 * a scene or asset file refers to it. RegisterGameTypes calls this along with the engine's and the
 * game's other registrations, and CreateEngine installs the loaders only after that, so the names
 * are known by the time files are read.
 */
#include "game/demos/DemoTypes.h"

#include "game/demos/ClickMe.h"
#include "game/demos/DebugExamples.h"
#include "game/demos/DrawManager.h"
#include "game/demos/EventResult.h"
#include "game/demos/InputManager.h"
#include "game/demos/JoystickMovement.h"
#include "game/demos/LevelIncreaser.h"
#include "game/demos/LevelProgression.h"
#include "game/demos/LevelTextViewer.h"
#include "game/demos/MeshDrawer.h"
#include "game/demos/PlayerMovementHoldExample.h"
#include "game/demos/PlayerMovementJoystickExample.h"
#include "game/demos/PlayerMovementSwipeExample.h"
#include "game/demos/Scribble.h"
#include "game/demos/ScribbleOnHandLifted.h"
#include "game/demos/SeamlessScrollingBackground.h"
#include "game/demos/ShapeShredder.h"
#include "game/demos/SpawnerExample.h"
#include "game/demos/UIFPSDisplayer.h"

namespace VornGames {

// The strings are separate from the C++ names and carry no namespace: a class can be renamed or
// moved without touching the files, but a changed string no longer matches files that use the old
// one.
void RegisterDemoTypes(engine::TypeRegistry& types) {
    // Gestures, the joystick and their movement examples.
    types.RegisterComponent<InputSystem::InputManager>("InputManager");
    types.RegisterComponent<InputSystem::JoystickMovement>("JoystickMovement");
    types.RegisterComponent<PlayerMovementHoldExample>("PlayerMovementHoldExample");
    types.RegisterComponent<PlayerMovementJoystickExample>("PlayerMovementJoystickExample");
    types.RegisterComponent<PlayerMovementSwipeExample>("PlayerMovementSwipeExample");
    // Free-hand stroke tools.
    types.RegisterComponent<Managers::DrawManager>("DrawManager");
    types.RegisterComponent<MeshDrawer>("MeshDrawer");
    types.RegisterComponent<Scribble>("Scribble");
    types.RegisterComponent<ScribbleOnHandLifted>("ScribbleOnHandLifted");
    // Listeners of the event assets, and the log's examples.
    types.RegisterComponent<ClickMe>("ClickMe");
    // The listening end of ClickMe: a press there reaches it when both fields refer to the same
    // event asset.
    types.RegisterComponent<EventResult>("EventResult");
    // Its Reflect is empty, so a scene file has no fields to set on it.
    types.RegisterComponent<DebugExamples>("DebugExamples");
    // The saves demo: its level counter and the components that show and raise an amount.
    types.RegisterAsset<LevelProgression>("LevelProgression");
    types.RegisterComponent<LevelTextViewer>("LevelTextViewer");
    types.RegisterComponent<LevelIncreaser>("LevelIncreaser");
    // The pools demo's spawner and shredder.
    types.RegisterComponent<SO::ObjectPoolButBetter::SpawnerExample>("SpawnerExample");
    types.RegisterComponent<SO::ObjectPoolButBetter::ShapeShredder>("ShapeShredder");
    // The widgets demo.
    types.RegisterComponent<UIFPSDisplayer>("UIFPSDisplayer");
    types.RegisterComponent<SeamlessScrollingBackground>("SeamlessScrollingBackground");
}

}  // namespace VornGames
