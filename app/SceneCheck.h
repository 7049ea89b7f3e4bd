#pragma once
// --check-scenes: loads every scene of the build and of the demo list, one after
// the other, and reports each that fails.

#include <iosfwd>

namespace engine { struct EngineConfig; }

namespace app {

// One line on `err` per failing scene, a closing count on `out`. Returns 0 when
// every scene loaded, else 1. Preferences stay in memory: a check never changes a save.
[[nodiscard]] int RunSceneCheck(const engine::EngineConfig& config, std::ostream& out, std::ostream& err);

}  // namespace app
