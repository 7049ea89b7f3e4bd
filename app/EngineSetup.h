#pragma once
// Builds the engine a run plays on. This is the one place that knows which
// subsystems exist, in which order they take their turn in the frame, and which
// component types the scene files may name.

#include "engine/core/Engine.h"

#include <memory>

namespace app {

// An engine with every subsystem installed and every type registered, but no
// scene files read yet (the scene check reads them itself).
[[nodiscard]] std::unique_ptr<engine::Engine> CreateBareEngine(const engine::EngineConfig& config);

// The same with the build's scene list, layers, templates and data assets read from
// the config's assets folder. Throws engine::LoadError when those files are bad.
[[nodiscard]] std::unique_ptr<engine::Engine> CreateEngine(const engine::EngineConfig& config);

}  // namespace app
