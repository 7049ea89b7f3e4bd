#include "app/SceneCheck.h"

#include "app/EngineSetup.h"
#include "engine/core/Log.h"

#include <ostream>

namespace app {
namespace {

// Loading reports a bad scene by throwing; the warnings it logs (an edge collider on
// a query layer) count as findings too.
bool CheckOne(engine::Engine& engine, int index, std::ostream& err) {
    engine::LogCapture log;
    bool ok = true;
    try {
        ok = engine.LoadSceneNow(index);
    } catch (const std::exception& e) {
        err << e.what() << '\n';
        ok = false;
    }
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == engine::LogLevel::Info) continue;
        err << engine.SceneName(index) << ": " << line.text << '\n';
        if (line.level == engine::LogLevel::Error) ok = false;
    }
    return ok;
}

}  // namespace

int RunSceneCheck(const engine::EngineConfig& config, std::ostream& out, std::ostream& err) {
    engine::EngineConfig inMemory = config;
    inMemory.dataFolder.clear();
    std::unique_ptr<engine::Engine> engine;
    try {
        engine = CreateEngine(inMemory);
    } catch (const std::exception& e) {
        err << "brimful: " << e.what() << '\n';
        return 1;
    }
    int failed = 0;
    const int count = engine->SceneCount();
    if (count == 0) {
        err << "brimful: the build lists no scenes (" << config.assetsFolder.string() << "/build.json)\n";
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        if (!CheckOne(*engine, i, err)) ++failed;
    }
    out << "checked " << count << " scenes: ";
    if (failed == 0) {
        out << "all load\n";
    } else {
        out << failed << " failed\n";
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace app

