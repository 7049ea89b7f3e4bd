/*
 * The loader is looked up at each press, so the listener captures nothing.
 */
#include "game/framework/SceneCanvasManager.h"

#include "game/framework/TestSceneLoader.h"

void SceneCanvasManager::Start() {
    if (!nextButton) return;
    nextButton->onClick.AddListener([] {
        if (auto loader = TestSceneLoader::Instance()) loader->LoadNextScene();
    });
}
