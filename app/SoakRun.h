#pragma once
// --soak N: plays every level's recorded solution N times in one process, to
// catch what only shows over many runs (state kept between engines, leaks, a
// replay that stops being the same run).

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

// Each run is a fresh engine replaying the solution until the balls settle; its
// summary line goes to `out`. A run that ends differently from the level's first
// round, that reports no balls, or that cannot start, is one line on `err`. Returns 0 when every run of
// every level matched, else 1 (also when no level has a solution).
[[nodiscard]] int RunSoak(const engine::EngineConfig& config, int rounds, std::ostream& out, std::ostream& err);

}  // namespace app
