#include "game/framework/LevelManager.h"

#include "engine/tween/Tween.h"
#include "game/framework/LevelCount.h"

namespace VornGames {

int LevelManager::NextLevelIndex(int active, int sceneCount) {
    // active + 1 cannot overflow: a build index is below the scene count.
    const int next = active + 1;
    return next >= sceneCount ? kWrapScene : next;
}

// Once per run: the copies in later levels are duplicates and get no first frame.
// A stored index outside the build is refused by the engine (logged, the scene kept).
void LevelManager::Start() {
    engine::Engine& engine = GetEngine();
    const int stored = engine.GetPrefs().GetInt(kSceneKey, kFirstLevelScene);
    if (stored == engine.ActiveBuildIndex()) return;
    engine.GetPrefs().SetInt(kSceneKey, stored);
    engine.LoadScene(stored);
}

void LevelManager::RestartLevel() {
    engine::Engine& engine = GetEngine();
    engine::tween::KillAll(engine);
    engine.LoadScene(engine.ActiveBuildIndex());
}

void LevelManager::LoadNextLevel() {
    engine::Engine& engine = GetEngine();
    engine::tween::KillAll(engine);
    const int next = NextLevelIndex(engine.ActiveBuildIndex(), engine.SceneCount());
    engine.GetPrefs().SetInt(kSceneKey, next);
    engine.GetPrefs().SetInt(kLevelNumberKey, NextCount(engine.GetPrefs().GetInt(kLevelNumberKey, 1)));
    engine.LoadScene(next);
}

}  // namespace VornGames
