#include "app/SoakRun.h"

#include "game/GameSetup.h"
#include "app/HeadlessRun.h"
#include "app/StartScene.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace app {
namespace {

// Build indexes of the levels that have a solution, in build order.
std::vector<int> SolvedLevels(const engine::EngineConfig& config) {
    std::vector<int> levels;
    const auto engine = VornGames::CreateEngine(config);
    for (int index = 2; index < engine->SceneCount(); ++index) {
        if (std::filesystem::exists(SolutionFile(config.assetsFolder, index))) levels.push_back(index);
    }
    return levels;
}

// One replay in a fresh engine; nothing when it could not start.
std::optional<RunSummary> PlayOnce(const engine::EngineConfig& config, int level, std::ostream& err) {
    const auto engine = VornGames::CreateEngine(config);
    Options options;
    options.scene = level;
    if (LoadStartScene(*engine, options, err) != 0) return std::nullopt;
    VornGames::UseTimeline(*engine, engine::TouchTimeline::Load(SolutionFile(config.assetsFolder, level)));
    RunSummary summary = RunHeadless(*engine, HeadlessStop{std::nullopt, true});
    engine->Quit();
    return summary;
}

}  // namespace

bool ReportsBalls(const RunSummary& run, int level, std::ostream& err) {
    if (run.total > 0) return true;
    err << "brimful: --soak: level " << level << " reports a total of 0 balls; a level without balls (or a probe "
        << "that finds none) is never solved\n";
    return false;
}

std::filesystem::path SolutionFile(const std::filesystem::path& assetsFolder, int buildIndex) {
    return assetsFolder / "solutions" / fmt::format("{:03}.json", buildIndex);
}

int RunSoak(const engine::EngineConfig& config, int rounds, std::ostream& out, std::ostream& err) {
    engine::EngineConfig headless = config;
    headless.headless = true;
    try {
        const std::vector<int> levels = SolvedLevels(headless);
        if (levels.empty()) {
            err << "brimful: --soak: no level has a solution in " << (config.assetsFolder / "solutions").string() << '\n';
            return 1;
        }
        std::map<int, std::string> first;
        int failures = 0;
        for (int round = 1; round <= rounds; ++round) {
            for (const int level : levels) {
                const std::optional<RunSummary> run = PlayOnce(headless, level, err);
                if (!run) {
                    ++failures;
                    continue;
                }
                const std::string line = run->ToJsonLine();
                out << line << '\n';
                if (!ReportsBalls(*run, level, err)) ++failures;
                const auto [it, isFirst] = first.emplace(level, line);
                if (!isFirst && it->second != line) {
                    err << "brimful: --soak: level " << level << " ended differently in round " << round << ": "
                        << line << " after " << it->second << '\n';
                    ++failures;
                }
            }
        }
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        err << "brimful: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace app
