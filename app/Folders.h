#pragma once
// Where the game finds its assets and keeps its preferences and saves.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace app {

// Reads an environment variable; empty optional when it is not set.
using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

// The process environment.
[[nodiscard]] std::optional<std::string> SystemEnv(const char* name);

// --data-dir when given, else $XDG_DATA_HOME/brimful, else ~/.local/share/brimful.
// An unset, empty or relative XDG_DATA_HOME is ignored, as the XDG rules say.
// Empty when there is neither a --data-dir nor a usable HOME.
[[nodiscard]] std::filesystem::path ResolveDataFolder(const std::filesystem::path& dataDir,
                                                      const EnvLookup& env = SystemEnv);

// The folder of the running binary (from /proc/self/exe); empty when unknown.
[[nodiscard]] std::filesystem::path ExecutableFolder();

// $BRIMFUL_ASSETS when set and not empty; else the installed assets beside the
// binary (bin/../share/brimful/assets) when they are there; else the assets/
// folder of the source tree the binary was built from.
[[nodiscard]] std::filesystem::path ResolveAssetsFolder(const EnvLookup& env = SystemEnv,
                                                        const std::filesystem::path& binaryFolder = ExecutableFolder());

// Whether a new file can be made in `folder` (one is made and removed again);
// when not, `why` holds the system's reason ("Permission denied").
[[nodiscard]] bool CanWriteIn(const std::filesystem::path& folder, std::string& why);

}  // namespace app
