#include "game/framework/SceneCanvasManager.h"

#include "game/framework/TestSceneLoader.h"

void SceneCanvasManager::Start() {
    if (!nextButton) return;
    // The engine outlives every button of its scenes.
    engine::Engine& engine = GetEngine();
    nextButton->onClick.AddListener([&engine] {
        if (auto loader = TestSceneLoader::Instance(engine)) loader->LoadNextScene();
    });
}
