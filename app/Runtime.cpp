#include "app/Runtime.h"

#include "game/GameSetup.h"
#include "app/Folders.h"
#include "app/HeadlessRun.h"
#include "app/SaveTool.h"
#include "app/SceneCheck.h"
#include "app/SoakRun.h"
#include "app/StartScene.h"
#include "app/WindowedRun.h"
#include "app/solve/HintService.h"
#include "app/solve/SolveCommand.h"
#include "game/editor/LevelImport.h"
#include "engine/core/FolderLock.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <system_error>

namespace app {
namespace {

std::uint32_t ClockSeed() {
    // The cast keeps the low 32 bits of the tick count, which is enough to vary the seed between
    // runs.
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// The folder must exist before the preference store writes into it.
bool PrepareDataFolder(const std::filesystem::path& folder, std::ostream& err) {
    // Having no folder is not a failure: the game goes on with a warning and the path stays empty.
    if (folder.empty()) {
        engine::log::Warning("No data folder (HOME is not set and no --data-dir): progress is not kept");
        return true;
    }
    std::error_code ec;
    // A folder that already exists is not an error here, so repeated runs pass.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        err << "brimful: cannot create the data folder " << folder.string() << ": " << ec.message() << '\n';
        return false;
    }
    return true;
}

// One game per data folder: a second one is refused before it reads or writes
// anything there, so neither can undo what the other saved.
bool LockDataFolder(const std::filesystem::path& folder, std::optional<engine::FolderLock>& lock, std::ostream& err) {
    if (folder.empty()) return true;
    lock.emplace(folder);
    switch (lock->Result()) {
        case engine::FolderLock::Outcome::Held:
            return true;
        case engine::FolderLock::Outcome::Taken:
            err << engine::EscapeControls(fmt::format("brimful: the data folder {} is {}; close that game first, or "
                                                      "give this one its own --data-dir",
                                                      folder.string(), lock->Why()))
                << '\n';
            return false;
        case engine::FolderLock::Outcome::Unavailable:
            engine::log::Warning(engine::EscapeControls(
                fmt::format("{}; another game on this data folder could undo what this one saves", lock->Why())));
            return true;
    }
    return true;
}

engine::EngineConfig ConfigFor(const Options& options) {
    engine::EngineConfig config;
    config.dataFolder = ResolveDataFolder(options.dataDir);
    config.assetsFolder = ResolveAssetsFolder();
    config.headless = options.RunsHeadless();
    // Reads config.headless, so it must come after that is set. A soak counts as headless too and
    // gets seed 1 unless --seed is given; --seed 0 is kept as 0.
    config.seed = options.seed.value_or(config.headless ? 1u : ClockSeed());
    return config;
}

// --record: a recording that cannot be saved is found out now, not when the game quits.
bool CanRecordInto(const std::filesystem::path& file, std::ostream& err) {
    // A bare name such as take.json has an empty parent path, which stands for the current folder.
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::string why;
    if (CanWriteIn(folder, why)) return true;
    err << "brimful: --record " << file.string() << ": cannot write in " << folder.string() << ": " << why << '\n';
    return false;
}

int RunGame(const Options& options, const engine::EngineConfig& config, std::ostream& out, std::ostream& err) {
    if (!options.record.empty() && !CanRecordInto(options.record, err)) return 1;
    std::unique_ptr<engine::WindowBackend> window;
    if (!config.headless) {
        std::string error;
        engine::WindowSettings settings;
        settings.iconFile = (config.assetsFolder / "icon.svg").string();
        window = engine::WindowBackend::Create(settings, error);
        if (!window) {
            err << "brimful: " << error << "; run brimful --headless to play without a window\n";
            return 1;
        }
    }
    std::unique_ptr<engine::Engine> engine;
    try {
        engine = VornGames::CreateEngine(config, std::move(window));
    } catch (const std::exception& e) {
        err << "brimful: " << e.what() << '\n';
        return 1;
    }
    // A level without a recorded solution gets its hint from the solver, beside the
    // game. Headless runs stay without one: a search against the clock would make
    // the same touches end differently.
    // A machine that cannot start its thread (a browser page without threads) plays
    // without it: the recorded solutions still give every shipped level its hint.
    if (!config.headless) {
        try {
            engine->AddSubsystem<solve::HintService>(config.assetsFolder, options.level);
        } catch (const std::system_error& e) {
            engine::log::Warningf("No hint search beside the game ({}): levels without a recorded solution get no hint", e.what());
        }
    }
    // Headless, nothing reads a frame's drawing unless a screenshot is asked for.
    if (auto* renderer = engine->GetSubsystem<engine::Renderer>(); renderer && options.screenshot.empty())
        renderer->SetFramesWanted(false);
    return RunOn(*engine, options, out, err);
}

// --input: the timeline starts with the start scene's first frame.
bool StartInput(engine::Engine& engine, const Options& options, std::ostream& err) {
    if (!options.input.empty()) {
        try {
            VornGames::UseTimeline(engine, engine::TouchTimeline::Load(options.input));
        } catch (const std::exception& e) {
            err << "brimful: " << e.what() << '\n';
            return false;
        }
    }
    // RunOn calls this after the start scene is loaded and before the first frame, so the
    // recording covers the run from its first frame.
    if (!options.record.empty()) engine::Input::Of(engine).StartRecording();
    return true;
}

// --screenshot and --record write their files once the run is over.
bool WriteOutputs(engine::Engine& engine, const Options& options, std::ostream& err) {
    // Failures are collected rather than returned at once, so a screenshot that cannot be saved
    // does not cost the player the recording.
    bool ok = true;
    if (!options.screenshot.empty()) {
        std::string error;
        auto* renderer = engine.GetSubsystem<engine::Renderer>();
        if (!renderer || !renderer->SaveScreenshot(options.screenshot, error)) {
            err << "brimful: " << (renderer ? error : "no renderer to take a screenshot with") << '\n';
            ok = false;
        }
    }
    if (!options.record.empty()) {
        try {
            if (auto* recorder = engine::Input::Of(engine).GetRecorder()) recorder->Save(options.record);
        } catch (const std::exception& e) {
            err << "brimful: " << e.what() << '\n';
            ok = false;
        }
    }
    return ok;
}

// After the last frame: the files asked for, then the quit hook, which components
// that keep state on quit (saves, preferences) rely on.
int FinishRun(engine::Engine& engine, const Options& options, std::ostream& err) {
    const bool written = WriteOutputs(engine, options, err);
    engine.Quit();
    return written ? 0 : 1;
}

}  // namespace

int RunOn(engine::Engine& engine, const Options& options, std::ostream& out, std::ostream& err) {
    if (const int status = LoadStartScene(engine, options, err); status != 0) return status;
    if (!StartInput(engine, options, err)) return 1;
    const HeadlessStop stop{options.frames, options.untilSettled};
    if (engine.GetConfig().headless) {
        out << RunHeadless(engine, stop).ToJsonLine() << '\n';
        return FinishRun(engine, options, err);
    }
    // By value: in a browser this runs after RunOn has returned.
    return RunWindowed(engine, stop, [&engine, options, &out, &err](std::int64_t frames) {
        // A scripted window (a test driving a real window) reads the outcome as a headless run does.
        if (options.frames || !options.input.empty() || options.untilSettled)
            out << Summarize(engine, frames).ToJsonLine() << '\n';
        return FinishRun(engine, options, err);
    });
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
    // Information lines (a stroke logs every point) only when asked for.
    engine::log::SetStderrLevel(options.verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
    if (!options.solve.empty()) return solve::RunSolve(options, out, err);
    engine::EngineConfig config = ConfigFor(options);
    if (options.checkScenes) return RunSceneCheck(config, options.replay, out, err);
    std::optional<engine::FolderLock> lock;  // held until the run is over
    if (!options.importFile.empty()) {
        if (config.dataFolder.empty()) {
            err << "brimful: --import: no data folder to keep the level in (give --data-dir)\n";
            return 1;
        }
        if (!PrepareDataFolder(config.dataFolder, err) || !LockDataFolder(config.dataFolder, lock, err)) return 1;
        const VornGames::Editor::ImportResult result =
            VornGames::Editor::LevelImport::Import(config.assetsFolder, config.dataFolder / "levels", options.importFile);
        (result.imported ? out : err) << "brimful: " << result.line << '\n';
        return result.imported ? 0 : 1;
    }
    if (options.soak > 0) {
        // Every soak run starts from nothing kept, unless a folder was asked for.
        if (options.dataDir.empty()) config.dataFolder.clear();
        else if (!PrepareDataFolder(config.dataFolder, err) || !LockDataFolder(config.dataFolder, lock, err)) return 1;
        return RunSoak(config, options.soak, out, err);
    }
    // A level file played on its own keeps nothing: the saved progress is not its business.
    if (!options.level.empty()) config.dataFolder.clear();
    else if (!PrepareDataFolder(config.dataFolder, err) || !LockDataFolder(config.dataFolder, lock, err)) return 1;
    return RunGame(options, config, out, err);
}

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const ParseResult parsed = ParseOptions(args);
    // Both texts are empty after a normal parse, so they can be written without a check; a set
    // exitStatus then ends the program before Run.
    out << parsed.out;
    err << parsed.error;
    if (parsed.exitStatus) return *parsed.exitStatus;
    return Run(parsed.options, out, err);
}

}  // namespace app
