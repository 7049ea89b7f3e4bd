#pragma once
// Builds the engine a run plays on, for the program and for every test that plays
// the game the way the program does. This is the one place that knows which
// subsystems exist, in which order they take their turn in the frame, which
// component types the scene files may name, and how the window's events and a
// scripted timeline reach the input.

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/TouchTimeline.h"
#include "engine/render/WindowBackend.h"

#include <memory>

namespace VornGames {

// Every engine and game type a scene file may name.
void RegisterGameTypes(engine::TypeRegistry& types);


// An engine with every subsystem installed and every type registered, but no
// scene files read yet (the scene check reads them itself). With a window its
// events feed the input and closing it quits; without one the run is headless.
[[nodiscard]] std::unique_ptr<engine::Engine> CreateBareEngine(const engine::EngineConfig& config,
                                                               std::unique_ptr<engine::WindowBackend> window = nullptr);

// The same with the build's scene list, layers, templates and data assets read from
// the config's assets folder. Throws engine::LoadError when those files are bad.
[[nodiscard]] std::unique_ptr<engine::Engine> CreateEngine(const engine::EngineConfig& config,
                                                           std::unique_ptr<engine::WindowBackend> window = nullptr);

// Replays `timeline` through the engine's input; its frame 0 is the next frame run.
void UseTimeline(engine::Engine& engine, engine::TouchTimeline timeline);

// True while a replayed timeline still has touches to play.
[[nodiscard]] bool TimelinePlaying(const engine::Engine& engine);

}  // namespace VornGames
