#pragma once
// --soak N: plays every level's recorded solution N times in one engine, to
// catch what only shows over many scene loads (state kept between levels,
// leaks, a replay that stops being the same run).

#include "app/RunSummary.h"

#include <filesystem>
#include <iosfwd>

namespace engine { struct EngineConfig; }

namespace app {

// The solution of the level at `buildIndex`: assets/solutions/003.json for 3.
[[nodiscard]] std::filesystem::path SolutionFile(const std::filesystem::path& assetsFolder, int buildIndex);

// Whether a replay of `level` reports any balls; a total of 0 is one line on `err`,
// so a level whose balls the probe cannot see never passes as solved.
[[nodiscard]] bool ReportsBalls(const RunSummary& run, int level, std::ostream& err);

// Plays every level that has a solution, `rounds` times, in one engine: the first
// level opens as `--scene N` does, every later one through the scene flow (the
// restart button, the next-level button, or the level stored to open), and each
// replay runs from the level's first frame until the balls settle; its summary
// line goes to `out`. A level that ends differently from its first round, leaves
// the engine's counts different after its load, grows resident memory past the
// first round's peak, reports no balls, or cannot be reached, is one line on
// `err`. Returns 0 when every run of every level passed, else 1 (also when no
// level has a solution).
[[nodiscard]] int RunSoak(const engine::EngineConfig& config, int rounds, std::ostream& out, std::ostream& err);

}  // namespace app
