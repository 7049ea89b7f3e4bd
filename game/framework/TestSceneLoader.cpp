/*
 * Requests the active build index plus one, so scene 3 leads to 4.
 */
#include "game/framework/TestSceneLoader.h"

void TestSceneLoader::LoadNextScene() {
    engine::Engine& engine = GetEngine();
    engine.LoadScene(engine.ActiveBuildIndex() + 1);
}
