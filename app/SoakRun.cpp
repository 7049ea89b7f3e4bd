#include "app/SoakRun.h"

#include "game/GameSetup.h"
#include "game/framework/GameManager.h"
#include "game/framework/LevelManager.h"
#include "app/HeadlessRun.h"
#include "app/SettleWatch.h"
#include "app/SoakLedger.h"
#include "app/StartScene.h"
#include "engine/render/Renderer.h"

#include <fmt/format.h>

#include <ostream>
#include <vector>

namespace app {
namespace {

// Under AddressSanitizer freed blocks wait in its quarantine, so resident memory
// climbs by design; there LeakSanitizer checks for leaks and the flatness check
// is left to the plain build (0 reads as "no reading").
std::uint64_t SoakedResidentBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return 0;
#else
    return ResidentBytes();
#endif
}

// The sanitizer's allocator keeps its own books; the plain build judges the heap.
std::uint64_t SoakedHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return 0;
#else
    return LiveHeapBytes();
#endif
}

// Build indexes of the levels that have a solution, in build order.
std::vector<int> SolvedLevels(const engine::Engine& engine) {
    std::vector<int> levels;
    for (int index = 2; index < engine.SceneCount(); ++index) {
        if (std::filesystem::exists(SolutionFile(engine.GetConfig().assetsFolder, index))) levels.push_back(index);
    }
    return levels;
}

// Asks for `level` the way a player gets there from the level being played: the
// restart button for the same level, the next-level button (the level's end,
// leaderboard and all) for the next one once a star is earned, else the level
// stored as the one to open and loaded at the end of the frame.
void RequestLevel(engine::Engine& engine, int level, int starsEarned) {
    const int active = engine.ActiveBuildIndex();
    const auto levels = VornGames::LevelManager::Instance(engine);
    if (level == active && levels) {
        levels->RestartLevel();
        return;
    }
    const auto game = VornGames::GameManager::Instance(engine);
    if (levels && game && starsEarned > 0 && level == VornGames::LevelManager::NextLevelIndex(active, engine.SceneCount())) {
        game->LevelFinishedSequence();
        return;
    }
    engine.GetPrefs().SetInt(kScenePreference, level);
    engine.LoadScene(level);
}

// Runs frames until `level` has replaced the scene; false (one line) when it never does.
bool RunUntilLoaded(engine::Engine& engine, int level, std::ostream& err) {
    for (std::int64_t frame = 0; frame < SettleWatch::kMaxFrames; ++frame) {
        engine.RunFrame();
        if (!engine.LastFramePresented() && !engine.IsSceneLoadPending()) {
            if (engine.ActiveBuildIndex() == level) return true;
        }
    }
    err << "brimful: --soak: level " << level << " did not load; the game stayed in "
        << engine.GetActiveScene().GetName() << '\n';
    return false;
}

// The first level opens as `--scene N` does; every later one through the scene flow.
bool EnterLevel(engine::Engine& engine, int level, bool first, int starsEarned, std::ostream& err) {
    if (first) {
        Options options;
        options.scene = level;
        return LoadStartScene(engine, options, err) == 0;
    }
    RequestLevel(engine, level, starsEarned);
    return RunUntilLoaded(engine, level, err);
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
        const auto engine = VornGames::CreateEngine(headless);
        // Nothing reads the frames' drawing, as in a headless run without a screenshot.
        if (auto* renderer = engine->GetSubsystem<engine::Renderer>()) renderer->SetFramesWanted(false);
        // The soak plays as a returning player: a chosen nickname keeps the
        // first-run popup of the tutorial shut (a stored one is left as it is).
        if (engine->GetPrefs().GetString("Nickname", "YOU") == "YOU") engine->GetPrefs().SetString("Nickname", "Soak");
        const std::vector<int> levels = SolvedLevels(*engine);
        if (levels.empty()) {
            err << "brimful: --soak: no level has a solution in " << (config.assetsFolder / "solutions").string() << '\n';
            return 1;
        }
        SoakLedger ledger;
        int failures = 0;
        int starsEarned = 0;
        bool first = true;
        for (int round = 1; round <= rounds; ++round) {
            for (const int level : levels) {
                const bool entered = EnterLevel(*engine, level, first, starsEarned, err);
                first = false;
                starsEarned = 0;
                if (!entered) {
                    ++failures;
                    continue;
                }
                // The leaderboard between levels draws random numbers: each level
                // starts from the run's seed, so every round replays the same draws.
                engine->GetRandom().Seed(headless.seed);
                VornGames::UseTimeline(*engine, engine::TouchTimeline::Load(SolutionFile(headless.assetsFolder, level)));
                // Read after the level's first frame, once the old scene's leftovers
                // (duplicate singletons, tweens of destroyed targets) have been swept.
                EngineCounts counts;
                std::uint64_t heap = 0;
                const RunSummary run = RunHeadless(*engine, HeadlessStop{std::nullopt, true}, [&](std::int64_t frames) {
                    if (frames != 1) return;
                    counts = ReadCounts(*engine);
                    heap = SoakedHeapBytes();
                });
                const std::string line = run.ToJsonLine();
                out << line << '\n';
                starsEarned = run.stars;
                if (!ReportsBalls(run, level, err)) ++failures;
                if (!ledger.CheckCounts(level, round, counts, err)) ++failures;
                if (!ledger.CheckOutcome(level, round, line, err)) ++failures;
                if (!ledger.CheckMemory(level, round, SoakedResidentBytes(), err)) ++failures;
                if (!ledger.CheckHeap(level, round, heap, err)) ++failures;
            }
        }
        engine->Quit();
        return failures == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        err << "brimful: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace app
