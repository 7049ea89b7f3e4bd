#include "game/framework/FrameworkTypes.h"

#include "game/framework/GameManager.h"
#include "game/framework/LevelManager.h"
#include "game/framework/PreferenceManager.h"
#include "game/framework/SceneCanvasManager.h"
#include "game/framework/SceneSystem.h"
#include "game/framework/TestSceneLoader.h"

namespace VornGames {

void RegisterFrameworkTypes(engine::TypeRegistry& types) {
    types.RegisterComponent<LevelManager>("LevelManager");
    types.RegisterComponent<GameManager>("GameManager");
    types.RegisterComponent<SceneSystem>("SceneSystem");
    types.RegisterComponent<PreferenceManager>("PreferenceManager");
    types.RegisterComponent<TestSceneLoader>("TestSceneLoader");
    types.RegisterComponent<SceneCanvasManager>("SceneCanvasManager");
}

}  // namespace VornGames
