#pragma once
// A run in a window: real frame time until the player closes the window (the
// engine's input turns that into a quit) or --frames N have run.

#include <cstdint>
#include <optional>

namespace engine { class Engine; }

namespace app {

// Returns the number of frames run.
std::int64_t RunWindowed(engine::Engine& engine, std::optional<std::int64_t> frames);

}  // namespace app
