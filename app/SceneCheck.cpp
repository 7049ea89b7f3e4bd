/*
 * Runs the engine's scene check over the assets folder and prints what it finds: errors and
 * warnings on `err`, the tally on `out`.
 */
#include "app/SceneCheck.h"

#include "game/GameSetup.h"
#include "engine/data/SceneCheck.h"

#include <ostream>

namespace app {

int RunSceneCheck(const engine::EngineConfig& config, std::ostream& out, std::ostream& err) {
    engine::EngineConfig inMemory = config;
    // With no data folder the preferences stay in memory; the caller's config is untouched.
    inMemory.dataFolder.clear();
    const std::unique_ptr<engine::Engine> engine = VornGames::CreateBareEngine(inMemory);
    const engine::data::CheckReport report = engine::data::CheckScenes(*engine, config.assetsFolder);
    for (const std::string& line : report.errors) err << line << '\n';
    for (const std::string& line : report.warnings) err << "warning: " << line << '\n';
    out << "checked " << report.filesChecked << " scene and template files: " << report.ErrorCount()
        << " errors, " << report.warnings.size() << " warnings\n";
    // Warnings don't count here: 0 errors and 3 warnings still return 0.
    return report.ErrorCount() == 0 ? 0 : 1;
}

}  // namespace app
