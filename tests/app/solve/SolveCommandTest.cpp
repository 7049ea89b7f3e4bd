// `brimful --solve`: its options, and the program run as a level designer runs
// it: one JSON line on stdout, a timeline file that loads, progress on stderr,
// the exit statuses of a bad level.

#include "app/Options.h"
#include "engine/input/TouchTimeline.h"
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using app::Options;
using app::ParseOptions;

// Follows the solve options from the argument list to a finished process. The SolveOptions tests
// call ParseOptions directly and look at the options, the exit status and the error text. The
// SolveProgram tests start the real program in a temporary folder and judge it by its status, its
// two output streams and the file it writes. The last test chains two runs, feeding the timeline
// of the first to the second, so the solve has to succeed before the replay means anything.
TEST(SolveOptions, FillTheOptions) {
    struct Case {
        std::vector<std::string> args;
        bool (*check)(const Options&);
    };
    // Each row needs at least two arguments, because the failure messages read `args[1]`. The
    // first row also holds the defaults: one job, and neither a time nor a candidate limit.
    const Case cases[] = {
        {{"--solve", "3"}, [](const Options& o) { return o.solve == "3" && o.jobs == 1 && !o.solveSeconds && !o.candidates; }},
        {{"--solve", "my level.json", "--seconds", "2.5"}, [](const Options& o) { return o.solve == "my level.json" && o.solveSeconds == 2.5; }},
        {{"--solve", "3", "--candidates", "40", "--jobs", "4", "--seed", "9", "--out", "t.json"},
         [](const Options& o) { return o.candidates == 40 && o.jobs == 4 && o.seed == 9u && o.solveOut == "t.json"; }},
        {{"--solve", "3", "--data-dir", "/tmp/d", "--verbose"}, [](const Options& o) { return o.verbose; }},
    };
    for (const Case& c : cases) {
        const app::ParseResult r = ParseOptions(c.args);
        // An empty exitStatus means the program should go on and run.
        EXPECT_FALSE(r.exitStatus) << c.args.front() << " " << c.args[1] << ": " << r.error;
        EXPECT_TRUE(c.check(r.options)) << c.args[1];
    }
}

TEST(SolveOptions, BadOnesAreOneLineAndStatusTwo) {
    // The rows cover a missing value, numbers that must be above zero, solver options given
    // without --solve, and options that cannot be combined with it.
    const std::vector<std::vector<std::string>> cases = {
        {"--solve"},
        {"--solve", "3", "--seconds", "0"},
        {"--solve", "3", "--seconds", "-2"},
        {"--solve", "3", "--jobs", "0"},
        {"--solve", "3", "--candidates", "0"},
        {"--seconds", "5"},
        {"--jobs", "2", "--headless"},
        {"--out", "t.json"},
        {"--solve", "3", "--scene", "3"},
        {"--solve", "3", "--input", "s.json"},
        {"--solve", "3", "--soak", "1"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        const app::ParseResult r = ParseOptions(args);
        // Has to be an ASSERT, since the next line dereferences the optional.
        ASSERT_TRUE(r.exitStatus) << joined;
        EXPECT_EQ(*r.exitStatus, app::kUsageError) << joined;
        EXPECT_EQ(std::count(r.error.begin(), r.error.end(), '\n'), 1) << joined << r.error;
    }
}

TEST(SolveProgram, PrintsOneLineAndWritesATimelineThatLoads) {
    apptest::TempFolder dir;
    const std::filesystem::path out = dir / "best.json";
    // The arguments travel as one string, so the path is quoted to survive a space in the folder's
    // name.
    const apptest::Result r = apptest::RunProgram(dir, "--solve 3 --candidates 30 --seed 4 --out '" + out.string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    const nlohmann::json line = nlohmann::json::parse(r.out);
    EXPECT_EQ(line.at("scene"), "level_003");
    EXPECT_EQ(line.at("timeline"), out.string());
    // The budget is a count of tries and not a time, so exactly 30 are reported on a machine of
    // any speed.
    EXPECT_EQ(line.at("candidates"), 30);
    EXPECT_EQ(line.at("seed"), 4);
    EXPECT_EQ(line.at("jobs"), 1);
    EXPECT_EQ(line.at("total"), 10);
    for (const char* field : {"stars", "collected", "randomCandidates", "margin", "simulatedSecondsPerSecond", "seconds"})
        EXPECT_TRUE(line.contains(field)) << field;
    ASSERT_EQ(line.at("shares").size(), 3u);
    // A try that earns 3 stars counts in all three shares, so they can stay level or fall from
    // left to right but not rise.
    EXPECT_GE(line.at("shares")[0].get<double>(), line.at("shares")[1].get<double>()) << "reaching 2 stars reaches 1";
    EXPECT_GE(line.at("shares")[1].get<double>(), line.at("shares")[2].get<double>());
    const engine::TouchTimeline timeline = engine::TouchTimeline::Load(out);
    EXPECT_FALSE(timeline.Empty());
}

TEST(SolveProgram, ALevelItCannotPlayIsOneLine) {
    apptest::TempFolder dir;
    // This is well-formed JSON with an unknown component type, so it fails when the level is built
    // and not when the text is parsed.
    apptest::WriteText(dir / "bad.json", R"({"name": "bad", "objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
    // Status 2 goes with a build index that cannot be solved, status 1 with a file that cannot be
    // read, built or written. `says` is text the message must hold, so that the designer learns
    // which index, file or type is meant.
    const struct {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"--solve 99 --candidates 1", 2, "build index"},
        {"--solve 1 --candidates 1", 2, "build index"},
        {"--solve '" + (dir / "missing.json").string() + "' --candidates 1", 1, "missing.json"},
        {"--solve '" + (dir / "bad.json").string() + "' --candidates 1", 1, "Nope"},
        {"--solve 3 --candidates 1 --out '" + (dir / "no" / "such" / "folder.json").string() + "'", 1, "folder.json"},
    };
    for (const auto& c : cases) {
        const apptest::Result r = apptest::RunProgram(dir, c.args);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
        // Nothing goes to stdout on a failure, so a script reading it gets a result line or
        // nothing.
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.args << ": " << r.err;
    }
}

}  // namespace

namespace {

// A level from a file (an editor's level) is solved from the file, and what the
// solver writes replays to its stars through `--level FILE --input` in a fresh process.
TEST(SolveProgram, ALevelFromAFileReplaysThroughLevel) {
    apptest::TempFolder dir;
    const std::filesystem::path level = dir / "my_level.json";
    // The content is unchanged and only the file has a new name, so the "my_level" expected below
    // can come from nowhere but the file name.
    std::filesystem::copy_file(std::filesystem::path(BRIMFUL_ASSETS_DIR) / "scenes" / "level_012.json", level);
    const std::filesystem::path out = dir / "found.json";
    const apptest::Result solved =
        apptest::RunProgram(dir, "--solve '" + level.string() + "' --candidates 60 --out '" + out.string() + "'");
    ASSERT_EQ(solved.status, 0) << solved.err;
    const nlohmann::json line = nlohmann::json::parse(solved.out);
    EXPECT_EQ(line.at("scene"), "my_level");
    std::filesystem::create_directories(dir / "data");
    // The replay reads these prefs through --data-dir, so they must be in place before it starts.
    apptest::WriteText(dir / "data" / "prefs.json", R"({"ints": {}, "strings": {"Nickname": "Tester"}})");
    const apptest::Result replay = apptest::RunProgram(dir, "--headless --level '" + level.string() + "' --input '" + out.string() +
                                                                "' --until-settled --data-dir '" + (dir / "data").string() + "'");
    ASSERT_EQ(replay.status, 0) << replay.err;
    // Compared with the solver's own count and not a fixed number, so the test holds whichever
    // candidate the search settles on.
    EXPECT_EQ(nlohmann::json::parse(replay.out).at("stars"), line.at("stars")) << replay.out;
}

}  // namespace
