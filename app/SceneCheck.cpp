/*
 * Runs the data loader's scene pass on a bare engine, with the game's own level rule added to it,
 * and gathers the findings in one report. When replays are asked for, each recorded solution is
 * then played on a full engine built just for it, and a failure joins the same report. Printing
 * comes last, so the closing count and the exit status cover both passes. Every engine here is
 * built from a copy of the configuration with its data folder cleared.
 */
#include "app/SceneCheck.h"

#include "app/HeadlessRun.h"
#include "app/SoakRun.h"
#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneIssues.h"
#include "engine/data/DataLoader.h"
#include "engine/data/LoadMessage.h"
#include "engine/data/SceneCheck.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"

#include <fmt/format.h>

#include <ostream>
#include <sstream>

namespace app {
namespace {

// Every index from 2 up is a level: it needs its judge and a recorded solution.
void CheckLevelRules(const std::filesystem::path& assets, const engine::Scene& scene, int index,
                     engine::SceneIssues& issues) {
    if (index < 2) return;
    bool judged = false;
    for (const auto& object : scene.Objects())
        if (object->GetComponent<VornGames::LevelCompletionSuccessManager>()) judged = true;
    // The two rules are tested apart, so a level that lacks both its judge and its solution gets
    // two errors.
    if (!judged)
        issues.Error({}, fmt::format("build index {} is a level but has no LevelCompletionSuccessManager: "
                                     "no cup can earn a star",
                                     index));
    // A missing solution is an error even without a replay, which is why the replay loop can pass
    // over such a level in silence. Index 7 is reported as 007.json.
    if (!std::filesystem::exists(SolutionFile(assets, index)))
        issues.Error({}, fmt::format("build index {} has no solution: record one into assets/solutions/{:03d}.json",
                                     index, index));
}

// Plays the solution of build index `index` headless, as a returning player;
// an empty string when it earns three stars, else why not.
std::string Replay(const engine::EngineConfig& base, int index, const std::string& display) {
    engine::EngineConfig config = base;
    config.headless = true;
    config.dataFolder.clear();
    const std::filesystem::path solution = SolutionFile(config.assetsFolder, index);
    try {
        const std::unique_ptr<engine::Engine> engine = VornGames::CreateEngine(config);
        // The verdict comes from the run's summary, so no drawn frame is needed.
        if (auto* renderer = engine->GetSubsystem<engine::Renderer>()) renderer->SetFramesWanted(false);
        engine->GetPrefs().SetString("Nickname", "Tester");  // the first-run popup stays shut
        Options options;
        options.scene = index;
        std::ostringstream loadErrors;
        // The load errors are caught in a string so that they return behind the solution's name
        // and reach the report as one entry.
        if (LoadStartScene(*engine, options, loadErrors) != 0) return display + ": " + loadErrors.str();
        VornGames::UseTimeline(*engine, engine::TouchTimeline::Load(solution));
        const RunSummary summary = RunHeadless(*engine, HeadlessStop{std::nullopt, true});
        // Stars alone are not enough: a run that counted no balls at all is refused too.
        if (summary.stars == 3 && summary.total > 0) return {};
        return engine::data::LoadMessage(display, {}, {},
                                         fmt::format("earns {} stars on build index {}, not 3: {}", summary.stars,
                                                     index, summary.ToJsonLine()));
    } catch (const std::exception& e) {
        // An exception from the set-up or the run becomes this solution's reason, so the caller's
        // loop still goes on to the next index.
        return engine::data::LoadMessage(display, {}, {}, e.what());
    }
}

}  // namespace

int RunSceneCheck(const engine::EngineConfig& config, bool replay, std::ostream& out, std::ostream& err) {
    engine::EngineConfig inMemory = config;
    inMemory.dataFolder.clear();
    const std::unique_ptr<engine::Engine> engine = VornGames::CreateBareEngine(inMemory);
    engine::data::CheckReport report;
    int levels = 0;
    std::string displayRoot = "assets/";
    try {
        engine::data::DataLoader& loader = engine::data::InstallLoaders(*engine, config.assetsFolder);
        const std::filesystem::path assets = config.assetsFolder;
        loader.AddSceneRule([assets](const engine::Scene& scene, int index, engine::SceneIssues& issues) {
            CheckLevelRules(assets, scene, index, issues);
        });
        report = loader.CheckScenes();
        levels = static_cast<int>(loader.GetBuildList().scenes.size());
        displayRoot = loader.Display("");
    } catch (const std::exception& e) {
        // A throw ends the scene pass but not the check: its text joins the errors. If it came
        // before the build list was counted, levels is still 0 and nothing is replayed.
        report.errors.emplace_back(e.what());
    }
    int replayed = 0;
    if (replay) {
        // With 5 scenes in the build list this tries indexes 2, 3 and 4.
        for (int index = 2; index < levels; ++index) {
            if (!std::filesystem::exists(SolutionFile(config.assetsFolder, index))) continue;
            ++replayed;
            if (std::string why = Replay(config, index, displayRoot + fmt::format("solutions/{:03d}.json", index)); !why.empty()) report.errors.push_back(std::move(why));
        }
    }
    for (const std::string& line : report.errors) err << line << '\n';
    for (const std::string& line : report.warnings) err << "warning: " << line << '\n';
    out << "checked " << report.filesChecked << " scene and template files";
    if (replay) out << " and replayed " << replayed << " solutions";
    out << ": " << report.ErrorCount() << " errors, " << report.warnings.size() << " warnings\n";
    // Warnings are printed and counted, but they alone leave the status at 0.
    return report.ErrorCount() == 0 ? 0 : 1;
}

}  // namespace app
