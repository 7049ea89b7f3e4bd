#pragma once
// What the command line asks for, as plain data. Parsing never runs anything,
// so tests can check every option without starting the game.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::optional<int> scene;               // --scene N: build index to start at
    std::string demo;                       // --demo NAME: a scene of assets/demos.json
    std::filesystem::path level;            // --level FILE: a scene file from anywhere, played as a level
    std::filesystem::path importFile;       // --import FILE: check a shared level and add it to the saved levels
    std::optional<std::string> editor;      // --editor [LEVEL]: the level editor, on an empty level or a copy of LEVEL
    std::filesystem::path record;           // --record FILE: save every touch as a timeline
    bool headless = false;                  // --headless: no window, fixed 1/60 s frames
    std::filesystem::path input;            // --input FILE: touch timeline to replay
    std::optional<std::int64_t> frames;     // --frames N: stop after N frames
    bool untilSettled = false;              // --until-settled: stop once the balls are at rest
    std::filesystem::path screenshot;       // --screenshot FILE.png: the last frame as a PNG
    std::optional<std::uint32_t> seed;      // --seed N: headless default 1, windowed the clock
    int soak = 0;                           // --soak N: every level's solution N times (0: off)
    std::filesystem::path dataDir;          // --data-dir DIR: preferences and saves
    bool verbose = false;                   // --verbose: information lines too (warnings and errors always)
    bool checkScenes = false;               // --check-scenes: load every scene and report
    bool replay = false;                    // --replay (with --check-scenes): play every level's solution too
    std::vector<std::filesystem::path> encryptFile;  // --encrypt-file IN OUT (empty or two)
    std::vector<std::filesystem::path> decryptFile;  // --decrypt-file IN OUT (empty or two)
    // The solver: --solve N|FILE.json [--seconds S] [--candidates N] [--jobs J] [--out FILE]
    std::string solve;                        // the level: a build index or a scene file
    std::optional<double> solveSeconds;       // --seconds S: wall-clock budget (default 10 without --candidates)
    std::optional<std::int64_t> candidates;   // --candidates N: tries in all (a budget that repeats)
    int jobs = 1;                             // --jobs J: searches at once, an engine each
    std::filesystem::path solveOut;           // --out FILE: the best touch timeline (default SCENE.solve.json)

    // Soak runs have no window whatever the other flags say.
    [[nodiscard]] bool RunsHeadless() const { return headless || soak > 0; }
};

// The outcome of parsing: either options to run with, or a status to exit with
// after printing `out` (help, version) to stdout and `error` (one line) to stderr.
struct ParseResult {
    Options options;
    std::optional<int> exitStatus;  // set when the program should stop now
    std::string out;
    std::string error;
};

// Exit status of a command line the program cannot run (unknown option, bad value).
inline constexpr int kUsageError = 2;

// `args` are the words after the program name.
[[nodiscard]] ParseResult ParseOptions(const std::vector<std::string>& args);

}  // namespace app
