#pragma once
// Builds the engine a run plays on. This is the one place that knows which
// subsystems exist and in which order they take their turn in the frame.

#include "engine/core/Engine.h"

#include <memory>

namespace app {

// An engine with every subsystem installed, the game's types registered and the
// build's scene list read from the assets folder. Throws engine::LoadError when the
// assets cannot be read.
[[nodiscard]] std::unique_ptr<engine::Engine> CreateEngine(const engine::EngineConfig& config);

}  // namespace app
