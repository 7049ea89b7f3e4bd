#pragma once
// Runs what a parsed command line asks for: a save tool, the scene check, a soak,
// a headless run or a game in a window.

#include "app/Options.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace engine { class Engine; }

namespace app {

// Returns the exit status: 0 when all went well, 1 when something failed,
// kUsageError for a request the build cannot meet (a scene it does not have).
// The summary line and reports go to `out`, failures (one line each) to `err`.
[[nodiscard]] int Run(const Options& options, std::ostream& out, std::ostream& err);

// The part of Run after the engine is built: loads the start scene, plays (headless:
// prints the summary line) and sends the quit hook. Tests hand in an engine of their own.
[[nodiscard]] int RunOn(engine::Engine& engine, const Options& options, std::ostream& out, std::ostream& err);

// What main does: parses `args` (without the program name), prints help, version or
// the usage error, and runs.
[[nodiscard]] int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
