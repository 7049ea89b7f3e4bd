#pragma once
// The scene a run starts in: the logo scene (build index 0), --scene N, --demo NAME
// or --level FILE.

#include "app/Options.h"

#include <iosfwd>

namespace engine { class Engine; }

namespace app {

// The preference the level manager opens levels from.
inline constexpr const char* kScenePreference = "Scene";

// Loads the start scene now. --scene N with N >= 2 is also stored under "Scene" as
// the level to open. Returns 0, 1 when the scene failed to load, or kUsageError for
// an index outside the build or an unknown demo; failures write one line to `err`.
// --level FILE joins the build after its last scene, so RETRY replays the file
// and NEXT goes on to the build's first level; it is stored under "Scene" (the
// run keeps its preferences in memory) so the level manager keeps it open.
[[nodiscard]] int LoadStartScene(engine::Engine& engine, const Options& options, std::ostream& err);

}  // namespace app
