#pragma once
// A run in a window: real frame time until the player closes it (or --frames N).

#include "app/Options.h"

#include <iosfwd>

namespace engine { class Engine; }

namespace app {

// Returns 0 when the player closed the window, 1 after one line on `err` when no
// window can be opened (no display).
[[nodiscard]] int RunWindowed(engine::Engine& engine, const Options& options, std::ostream& err);

}  // namespace app
