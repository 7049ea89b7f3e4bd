#pragma once
// Builds made in code for the scene-flow tests: N scenes named "scene_<i>",
// each holding the loaders a test asks for on one "Loaders" object and a plain
// "Level" object that goes with its scene.

#include "engine/core/Engine.h"

#include <functional>
#include <string>
#include <vector>

namespace flowtest {

// Adds a scene's loaders; `index` is the scene's build index.
using Loaders = std::function<void(engine::GameObject& loaders, int index)>;

inline std::vector<engine::SceneEntry> Build(int sceneCount, Loaders loaders) {
    std::vector<engine::SceneEntry> scenes;
    for (int i = 0; i < sceneCount; ++i) {
        scenes.push_back({"scene_" + std::to_string(i), [i, loaders](engine::Scene& scene) {
                              scene.GetEngine().CreateObjectIn(scene, "Level", nullptr);
                              engine::GameObject& o = scene.GetEngine().CreateObjectIn(scene, "Loaders", nullptr);
                              if (loaders) loaders(o, i);
                          }});
    }
    return scenes;
}

}  // namespace flowtest
