#pragma once
// --check-scenes: loads every scene of the build and of the demo list, one after
// the other, and reports what breaks each: a load error, a component's scene
// check, a level without a judge or without a recorded solution, and with
// --replay a solution that no longer earns three stars.

#include <iosfwd>
#include <string>

namespace engine { struct EngineConfig; }

namespace app {

// One line on `err` per error or warning, a closing count on `out`. Returns 0 when
// there is no error, else 1. Preferences stay in memory: a check never changes a save.
// With `replay`, every level's solution is also played headless and must earn 3 stars.
[[nodiscard]] int RunSceneCheck(const engine::EngineConfig& config, bool replay, std::ostream& out, std::ostream& err);

}  // namespace app
