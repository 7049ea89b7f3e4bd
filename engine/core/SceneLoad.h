#pragma once
// A scene of the build list, and the progress of an asynchronous load.

#include <functional>
#include <string>

namespace engine {

class Scene;

// Builds a scene's objects into `scene` (no hooks run while it does).
// Throws LoadError when the scene is bad; then nothing of it is kept.
using SceneBuilder = std::function<void(Scene& scene)>;

struct SceneEntry {
    std::string name;
    SceneBuilder build;
};

// Progress is below 1 for at least two frames; objects are created only at
// the end-of-frame replacement, when progress becomes 1.
struct AsyncSceneLoad {
    int buildIndex = -1;
    float progress = 0.0f;
    bool done = false;
    bool cancelled = false;  // another scene load replaced it
    long long requestFrame = 0;

    [[nodiscard]] bool IsDone() const { return done; }
};

}  // namespace engine
