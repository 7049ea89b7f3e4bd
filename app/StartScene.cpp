#include "app/StartScene.h"

#include "engine/core/Engine.h"

#include <ostream>

namespace app {
namespace {

int LoadBuildScene(engine::Engine& engine, int index, std::ostream& err) {
    if (engine.SceneCount() == 0) {
        err << "brimful: the build lists no scenes (" << engine.GetConfig().assetsFolder.string()
            << "/build.json)\n";
        return 1;
    }
    if (index >= engine.SceneCount()) {
        err << "brimful: --scene " << index << ": the build has " << engine.SceneCount() << " scenes";
        if (engine.SceneCount() > 0) err << " (0 to " << engine.SceneCount() - 1 << ")";
        err << '\n';
        return kUsageError;
    }
    if (index >= 2) engine.GetPrefs().SetInt(kScenePreference, index);
    engine.LoadSceneNow(index);
    return 0;
}

int LoadDemo(engine::Engine& engine, const std::string& name, std::ostream& err) {
    (void)engine;
    err << "brimful: --demo " << name << ": no demo of that name in assets/demos.json\n";
    return kUsageError;
}

}  // namespace

int LoadStartScene(engine::Engine& engine, const Options& options, std::ostream& err) {
    try {
        if (!options.demo.empty()) return LoadDemo(engine, options.demo, err);
        return LoadBuildScene(engine, options.scene.value_or(0), err);
    } catch (const std::exception& e) {
        // A scene file that fails to load names file, object and field itself.
        err << "brimful: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace app
