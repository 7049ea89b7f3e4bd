/*
 * Feeds argument lists to ParseOptions and checks the ParseResult that comes back, without
 * starting an engine. A result takes one of two forms: options to run with and no exit status, or
 * an exit status with text to print. Refused command lines put their text in `error`, while --help
 * and --version put theirs in `out` with status 0. Two tables cover accepted and refused command
 * lines, and the remaining tests check the wording.
 */
#include "app/Options.h"

#include "app/Version.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using app::Options;
using app::ParseOptions;

// One accepted command line and the test its options must pass. `check` is a plain function
// pointer, so the lambdas in the table cannot capture anything; they see only the parsed options.
struct GoodCase {
    std::vector<std::string> args;
    bool (*check)(const Options&);
};

TEST(OptionsTest, GoodCommandLinesFillTheOptions) {
    // Several rows sit on a limit that the refused list crosses: seed 4294967295 is the largest
    // 32-bit unsigned value, and 4294967296 is refused there. The shot.PNG row shows that the
    // extension's case does not matter, and the --soak row that a soak runs headless without
    // --headless being given.
    const GoodCase cases[] = {
        {{}, [](const Options& o) { return !o.scene && o.demo.empty() && !o.headless && !o.frames && !o.seed; }},
        {{"--scene", "3"}, [](const Options& o) { return o.scene == 3; }},
        {{"--scene=0"}, [](const Options& o) { return o.scene == 0; }},
        {{"--demo", "physics"}, [](const Options& o) { return o.demo == "physics"; }},
        {{"--record", "t.json"}, [](const Options& o) { return o.record == "t.json" && !o.RunsHeadless(); }},
        {{"--headless", "--frames", "0"}, [](const Options& o) { return o.headless && o.frames == 0; }},
        {{"--headless", "--frames", "100000"}, [](const Options& o) { return o.frames == 100000; }},
        {{"--headless", "--input", "s.json", "--until-settled"},
         [](const Options& o) { return o.input == "s.json" && o.untilSettled; }},
        {{"--headless", "--screenshot", "shot.PNG"}, [](const Options& o) { return o.screenshot == "shot.PNG"; }},
        {{"--seed", "0"}, [](const Options& o) { return o.seed == 0u; }},
        {{"--seed", "4294967295"}, [](const Options& o) { return o.seed == 4294967295u; }},
        {{"--soak", "2"}, [](const Options& o) { return o.soak == 2 && o.RunsHeadless(); }},
        {{"--data-dir", "/tmp/d", "--scene", "2"}, [](const Options& o) { return o.dataDir == "/tmp/d"; }},
        {{"--check-scenes"}, [](const Options& o) { return o.checkScenes && !o.replay; }},
        {{"--check-scenes", "--replay"}, [](const Options& o) { return o.checkScenes && o.replay; }},
        {{"--level", "mine.json", "--headless"}, [](const Options& o) { return o.level == "mine.json"; }},
        {{"--verbose", "--headless"}, [](const Options& o) { return o.verbose && o.headless; }},
        {{"--headless"}, [](const Options& o) { return !o.verbose; }},
        {{"--encrypt-file", "a", "b"},
         [](const Options& o) { return o.encryptFile == std::vector<std::filesystem::path>{"a", "b"}; }},
        {{"--decrypt-file", "a", "b"}, [](const Options& o) { return o.decryptFile.size() == 2; }},
    };
    for (const GoodCase& c : cases) {
        // The arguments joined by spaces label a failure, since the table rows have no names.
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        const app::ParseResult r = ParseOptions(c.args);
        // An exit status, even 0, means the program should stop instead of running, so an accepted
        // line must leave it unset.
        EXPECT_FALSE(r.exitStatus) << joined << r.error;
        EXPECT_TRUE(r.error.empty()) << joined;
        EXPECT_TRUE(c.check(r.options)) << joined;
    }
}

TEST(OptionsTest, BadCommandLinesAreOneLineAndStatusTwo) {
    // Four kinds of mistake: values that are malformed or out of range, options short of their
    // values, unknown words, and options that do not go together. --replay is refused alone but
    // accepted above beside --check-scenes.
    const std::vector<std::vector<std::string>> cases = {
        {"--scene", "x"},           {"--scene", "-1"},         {"--scene", "1.5"},
        {"--scene"},                {"--frames", "-1"},        {"--frames", "ten"},
        {"--seed", "-1"},           {"--seed", "4294967296"},  {"--soak", "0"},
        {"--screenshot", "a.jpg"},  {"--bogus"},               {"stray"},
        {"--scene", "3", "--demo", "physics"},                 {"--record", "t.json", "--headless"},
        {"--record", "t.json", "--input", "s.json"},           {"--encrypt-file", "only-in"},
        {"--encrypt-file", "a", "b", "--decrypt-file", "c", "d"},
        {"--check-scenes", "--decrypt-file", "a", "b"},
        {"--replay"},               {"--level", "a.json", "--scene", "3"},
        {"--level", "a.json", "--demo", "physics"},
    };
    for (const auto& args : cases) {
        std::string joined;
        for (const auto& a : args) joined += a + " ";
        const app::ParseResult r = ParseOptions(args);
        // An ASSERT, because the next line dereferences the status; a failure here ends the test
        // and leaves the later rows unchecked.
        ASSERT_TRUE(r.exitStatus) << joined;
        EXPECT_EQ(*r.exitStatus, app::kUsageError) << joined;
        EXPECT_TRUE(r.out.empty()) << joined;
        // rfind with position 0 can match only at the start of the text, so this is a prefix test.
        EXPECT_EQ(r.error.rfind("brimful: ", 0), 0u) << joined << r.error;
        // Exactly one newline, together with the check that it is the last character, makes the
        // error a single complete line.
        EXPECT_EQ(std::count(r.error.begin(), r.error.end(), '\n'), 1) << joined << r.error;
        EXPECT_EQ(r.error.back(), '\n') << joined;
    }
}

TEST(OptionsTest, ErrorNamesTheBadValue) {
    // Only part of the message is matched, so the text around it may change, but the option, the
    // quoted value and the reason must stay together.
    EXPECT_NE(ParseOptions({"--scene", "x"}).error.find("--scene: 'x' is not a whole number"), std::string::npos);
    EXPECT_NE(ParseOptions({"--frames", "-1"}).error.find("--frames: '-1' is below 0"), std::string::npos);
    EXPECT_NE(ParseOptions({"--bogus"}).error.find("--bogus"), std::string::npos);
}

TEST(OptionsTest, HelpListsEveryOption) {
    const app::ParseResult r = ParseOptions({"--help"});
    ASSERT_TRUE(r.exitStatus);
    EXPECT_EQ(*r.exitStatus, 0);
    EXPECT_TRUE(r.error.empty());
    // Options that take values are listed with their placeholders, so renaming one in the help
    // text, say FILE to PATH, fails here too.
    for (const char* option : {"--scene N", "--demo NAME", "--record FILE", "--headless", "--input FILE",
                               "--frames N", "--until-settled", "--screenshot FILE.png", "--seed N",
                               "--soak N", "--data-dir DIR", "--check-scenes", "--replay", "--level FILE", "--encrypt-file IN OUT",
                               "--decrypt-file IN OUT", "--verbose", "--help", "--version"}) {
        // EXPECT lets the loop go on, so one run names every option the help lacks.
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
    }
}

TEST(OptionsTest, VersionPrintsTheVersion) {
    const app::ParseResult r = ParseOptions({"--version"});
    ASSERT_TRUE(r.exitStatus);
    EXPECT_EQ(*r.exitStatus, 0);
    // The whole output is compared, newline included; the number comes from app::Version(), so a
    // new version needs no change here.
    EXPECT_EQ(r.out, std::string("brimful ") + app::Version() + "\n");
}

}  // namespace
