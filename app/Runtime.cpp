#include "app/Runtime.h"

#include "app/EngineSetup.h"
#include "app/Folders.h"
#include "app/HeadlessRun.h"
#include "app/SaveTool.h"
#include "app/SceneCheck.h"
#include "app/StartScene.h"
#include "app/WindowedRun.h"
#include "engine/core/Log.h"

#include <chrono>
#include <ostream>
#include <system_error>

namespace app {
namespace {

std::uint32_t ClockSeed() {
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The folder must exist before the preference store writes into it.
bool PrepareDataFolder(const std::filesystem::path& folder, std::ostream& err) {
    if (folder.empty()) {
        engine::log::Warning("No data folder (HOME is not set and no --data-dir): progress is not kept");
        return true;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        err << "brimful: cannot create the data folder " << folder.string() << ": " << ec.message() << '\n';
        return false;
    }
    return true;
}

engine::EngineConfig ConfigFor(const Options& options) {
    engine::EngineConfig config;
    config.dataFolder = ResolveDataFolder(options.dataDir);
    config.assetsFolder = ResolveAssetsFolder();
    config.headless = options.RunsHeadless();
    config.seed = options.seed.value_or(config.headless ? 1u : ClockSeed());
    return config;
}

int RunGame(const Options& options, const engine::EngineConfig& config, std::ostream& out, std::ostream& err) {
    std::unique_ptr<engine::Engine> engine;
    try {
        engine = CreateEngine(config);
    } catch (const std::exception& e) {
        err << "brimful: " << e.what() << '\n';
        return 1;
    }
    return RunOn(*engine, options, out, err);
}

}  // namespace

int RunOn(engine::Engine& engine, const Options& options, std::ostream& out, std::ostream& err) {
    if (const int status = LoadStartScene(engine, options, err); status != 0) return status;
    int status = 0;
    if (engine.GetConfig().headless) {
        const HeadlessStop stop{options.frames, options.untilSettled};
        out << RunHeadless(engine, stop).ToJsonLine() << '\n';
    } else {
        status = RunWindowed(engine, options, err);
    }
    // Components that keep state on quit (saves, preferences) get their hook.
    engine.Quit();
    return status;
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParseResult parsed = ParseOptions(args);
    out << parsed.out;
    err << parsed.error;
    if (parsed.exitStatus) return *parsed.exitStatus;
    return Run(parsed.options, out, err);
}

int Run(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.encryptFile.size() == 2) {
        return RunSaveTool(SaveToolMode::Encrypt, options.encryptFile[0], options.encryptFile[1],
                           SavePassphrase(), err);
    }
    if (options.decryptFile.size() == 2) {
        return RunSaveTool(SaveToolMode::Decrypt, options.decryptFile[0], options.decryptFile[1],
                           SavePassphrase(), err);
    }
    const engine::EngineConfig config = ConfigFor(options);
    if (options.checkScenes) return RunSceneCheck(config, out, err);
    if (!PrepareDataFolder(config.dataFolder, err)) return 1;
    return RunGame(options, config, out, err);
}

}  // namespace app
