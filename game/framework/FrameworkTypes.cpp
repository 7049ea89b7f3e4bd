/*
 * Binds each game-flow class to the string that data files use for it. One call fills the registry
 * it is given, and nothing is kept here.
 */
#include "game/framework/FrameworkTypes.h"

#include "game/framework/CameraManager.h"
#include "game/framework/DescriptionViewer.h"
#include "game/framework/GameEventsSO.h"
#include "game/framework/GameManager.h"
#include "game/framework/LevelManager.h"
#include "game/framework/PreferenceManager.h"
#include "game/framework/SDKManager.h"
#include "game/framework/SceneCanvasManager.h"
#include "game/framework/SceneSystem.h"
#include "game/framework/StoreManager.h"
#include "game/framework/TestCompression.h"
#include "game/framework/UIManager.h"
#include "game/framework/TestSceneLoader.h"

namespace VornGames {

// The strings are separate from the C++ names: renaming a class leaves existing files valid, while
// changing a string breaks the files that still use the old one. A new component needs its own
// line here before files can name it.
void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<LevelManager>("LevelManager");
    types.RegisterComponent<GameManager>("GameManager");
    types.RegisterComponent<SceneSystem>("SceneSystem");
    types.RegisterComponent<PreferenceManager>("PreferenceManager");
    types.RegisterComponent<TestSceneLoader>("TestSceneLoader");
    types.RegisterComponent<SceneCanvasManager>("SceneCanvasManager");
    // Analytics hooks, canvas wiring and event assets.
    types.RegisterComponent<SDKManager>("SDKManager");
    types.RegisterComponent<UIManager>("UIManager");
    types.RegisterComponent<StoreManager>("StoreManager");
    types.RegisterComponent<CameraManager>("CameraManager");
    types.RegisterComponent<TestCompression>("TestCompression");
    types.RegisterComponent<DescriptionViewer>("DescriptionViewer");
    // Registered as an asset, not a component, because GameEventsSO derives from DataAsset.
    types.RegisterAsset<GameEventsSO>("GameEventsSO");
}

}  // namespace VornGames
