#pragma once
// A run in a window: real frame time until the player closes the window (the
// engine's input turns that into a quit), --frames N have run, or with
// --until-settled the balls have rested for 1 s (at most 120 s of real time).

#include "app/HeadlessRun.h"

#include <cstdint>

namespace engine { class Engine; }

namespace app {

// Returns the number of frames run.
std::int64_t RunWindowed(engine::Engine& engine, const HeadlessStop& stop);

}  // namespace app
