// The built program itself: exit statuses and what reaches stdout and stderr.

#include "ProgramRun.h"
#include "tests/support/TempFolder.h"
#include "app/Version.h"
#include "engine/input/TouchTimeline.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

namespace {

using apptest::Result;
using apptest::RunProgram;
using testsupport::ReadText;
using testsupport::TempFolder;
using testsupport::WriteText;

// BRIMFUL_TEST_DATA_DIR must expand to a string literal, because it is joined to the next literal
// at compile time.
const std::string kFixtures = BRIMFUL_TEST_DATA_DIR "/app/fixture";

TEST(ProgramTest, BadCommandLinesExitWithTwoAndOneLine) {
    TempFolder dir;
    for (const char* args : {"--scene x", "--frames -1", "--no-such-option"}) {
        const Result r = RunProgram(dir, args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        // Counting newlines checks that the complaint is one line, whatever its wording.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
}

TEST(ProgramTest, HelpAndVersionExitWithZero) {
    TempFolder dir;
    const Result help = RunProgram(dir, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--until-settled"), std::string::npos);
    const Result version = RunProgram(dir, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("brimful ") + app::Version() + "\n");
}

// Builds the shell assignment that points a run at one fixture's assets. It goes into RunProgram's
// env argument, which is placed before the binary's name. The quotes keep a path with spaces in
// one piece.
std::string Assets(const char* fixture) { return "BRIMFUL_ASSETS='" + kFixtures + "/" + fixture + "'"; }

// Builds the whole expected result line, newline included, for a run in which nothing is collected
// or drawn; total is the one ball count that can differ. Summary("level_002", 1, 1) contains
// "frames":1,"collected":0,"total":1.
std::string Summary(const std::string& scene, int frames, int total = 0) {
    return "{\"scene\":\"" + scene + "\",\"frames\":" + std::to_string(frames) +
           ",\"collected\":0,\"total\":" + std::to_string(total) +
           ",\"stars\":0,\"restartRolled\":false,\"lines\":0,\"ink\":0.0,\"inkBudget\":0.0}\n";
}

TEST(ProgramTest, HeadlessRunPrintsOneJsonLineAndStoresTheLevel) {
    TempFolder dir;
    // The three runs share this folder, so the later ones start with the preferences the earlier
    // ones left.
    const std::string dataDir = "--data-dir '" + (dir / "data").string() + "'";
    const Result logo = RunProgram(dir, "--headless --frames 12 " + dataDir, Assets("good"));
    EXPECT_EQ(logo.status, 0) << logo.err;
    EXPECT_EQ(logo.out, Summary("logo", 12));
    EXPECT_EQ(logo.err, "");

    const Result level = RunProgram(dir, "--headless --scene 2 --frames 1 " + dataDir, Assets("good"));
    EXPECT_EQ(level.status, 0) << level.err;
    EXPECT_EQ(level.out, Summary("level_002", 1, 1));  // one water ball, not yet in its cup
    // The match includes the space after the colon, so it depends on how the preference file is
    // formatted as well as on the value.
    EXPECT_NE(ReadText(dir / "data" / "prefs.json").find("\"Scene\": 2"), std::string::npos);

    const Result demo = RunProgram(dir, "--headless --demo tiny --frames 2 " + dataDir, Assets("good"));
    EXPECT_EQ(demo.status, 0) << demo.err;
    EXPECT_EQ(demo.out, Summary("tiny", 2));
}

TEST(ProgramTest, DataFolderDefaultsToXdgDataHome) {
    TempFolder dir;
    // No --data-dir is given, so the folder comes from XDG_DATA_HOME, which RunProgram sets to
    // dir/xdg. Even with 0 frames the chosen level is stored.
    ASSERT_EQ(RunProgram(dir, "--headless --scene 2 --frames 0", Assets("good")).status, 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "xdg" / "brimful" / "prefs.json"));
}

TEST(ProgramTest, RunsThatCannotStartSaySoInOneLine) {
    TempFolder dir;
    struct Case {
        std::string args;
        const char* fixture;
        int status;
        std::string says;
    };
    // Status 2 marks a request the build cannot meet, and status 1 marks assets that fail to load.
    // The good build has 3 scenes, indices 0 to 2, so --scene 3 is the first index outside it.
    const Case cases[] = {
        {"--headless --scene 3", "good", 2, "the build has 3 scenes"},
        {"--headless --demo nope", "good", 2, "no demo of that name"},
        {"--headless --scene 1", "broken", 1, "unknown component type \"NoSuchComponent\""},
        {"--headless", "none", 1, "build"},
    };
    for (const Case& c : cases) {
        const Result r = RunProgram(dir, c.args, Assets(c.fixture));
        EXPECT_EQ(r.status, c.status) << c.args;
        EXPECT_EQ(r.out, "") << c.args;
        EXPECT_EQ(testsupport::CountLines(r.err), 1) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ": " << r.err;
    }
}

TEST(ProgramTest, WindowWithoutADisplaySaysSoAndPointsToHeadless) {
    TempFolder dir;
    // Asking SDL for its x11 driver with DISPLAY removed makes opening a window fail even on a
    // desktop. The env command passes the assets assignment after it on to the program.
    const Result r = RunProgram(dir, "", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + Assets("good"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(testsupport::CountLines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST(ProgramTest, WindowedRecordingIsSavedWhenTheRunEnds) {
    TempFolder dir;
    const std::string file = (dir / "touches.json").string();
    // SDL's dummy video driver gives the program a window without a display, so the windowed path
    // can run on a machine that has none.
    const Result r = RunProgram(dir, "--record '" + file + "' --frames 3", "SDL_VIDEODRIVER=dummy " + Assets("good"));
    EXPECT_EQ(r.status, 0) << r.err;
    // An ASSERT, because loading a file that is not there would tell nothing more.
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NO_THROW((void)engine::TouchTimeline::Load(file));
}

TEST(ProgramTest, AWindowGivenFramesInputOrUntilSettledEndsWithTheResultLine) {
    TempFolder dir;
    // The tap goes down on frame 0 and up on frame 1, so it fits within the 2 frames of the run
    // that plays it.
    WriteText(dir / "tap.json", R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 540, "y": 900}]},
                                              {"frame": 1, "touches": [{"id": 0, "phase": "Ended", "x": 540, "y": 900}]}]})");
    const std::string window = "SDL_VIDEODRIVER=dummy " + Assets("good");
    const Result frames = RunProgram(dir, "--frames 3", window);
    EXPECT_EQ(frames.status, 0) << frames.err;
    EXPECT_EQ(frames.out, Summary("logo", 3));
    const Result input = RunProgram(dir, "--scene 2 --frames 2 --input '" + (dir / "tap.json").string() + "'", window);
    EXPECT_EQ(input.status, 0) << input.err;
    EXPECT_EQ(input.out, Summary("level_002", 2, 1));  // the fixture level holds one ball
    // A scene without balls has settled once a second has passed.
    const Result settled = RunProgram(dir, "--until-settled", window);
    EXPECT_EQ(settled.status, 0) << settled.err;
    // Here the frame count is left open and just the start of the line is compared, unlike the
    // headless test, which expects exactly 60.
    EXPECT_EQ(settled.out.rfind("{\"scene\":\"logo\",\"frames\":", 0), 0u) << settled.out;
    EXPECT_EQ(testsupport::CountLines(settled.out), 1);
}

TEST(ProgramTest, ALevelThatCannotLoadIsNotStoredAsTheLevelToOpen) {
    TempFolder dir;
    // The fixture is copied first because the next step deletes a scene file, which must not
    // happen in the shared folder.
    std::filesystem::copy(kFixtures + "/good", dir / "assets", std::filesystem::copy_options::recursive);
    // The build still lists level_002, so index 2 passes the range check and the failure comes at
    // loading.
    std::filesystem::remove(dir / "assets" / "scenes" / "level_002.json");
    const std::string dataDir = "--data-dir '" + (dir / "data").string() + "'";
    const Result r = RunProgram(dir, "--headless --scene 2 --frames 1 " + dataDir,
                                "BRIMFUL_ASSETS='" + (dir / "assets").string() + "'");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(testsupport::CountLines(r.err), 1) << r.err;
    // The preference must be written after the load succeeds; storing it earlier would leave a
    // level that cannot open as the one to start with.
    EXPECT_EQ(ReadText(dir / "data" / "prefs.json").find("Scene"), std::string::npos);
}

TEST(ProgramTest, ARecordingThatCouldNotBeSavedIsRefusedAtTheStart) {
    TempFolder dir;
    // A regular file used as a folder in the path gives "Not a directory", whereas a folder that
    // does not exist gives "No such file or directory". The two rows below need both.
    WriteText(dir / "plain", "not a folder");
    const std::pair<std::string, std::string> cases[] = {
        {(dir / "missing" / "touches.json").string(), "No such file or directory"},
        {(dir / "plain" / "touches.json").string(), "Not a directory"},
    };
    for (const auto& [file, reason] : cases) {
        const Result r = RunProgram(dir, "--record '" + file + "' --frames 3", "SDL_VIDEODRIVER=dummy " + Assets("good"));
        EXPECT_EQ(r.status, 1) << file;
        EXPECT_EQ(r.out, "") << "no frame ran";
        // The message names the recording's parent folder, since that is where the write would
        // fail. Comparing the full text also proves that nothing else was printed.
        EXPECT_EQ(r.err, "brimful: --record " + file + ": cannot write in " + std::filesystem::path(file).parent_path().string() +
                             ": " + reason + "\n");
    }
}

TEST(ProgramTest, SceneCheckReportsTheBrokenSceneByFile) {
    TempFolder dir;
    const Result good = RunProgram(dir, "--check-scenes", Assets("good"));
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.err, "");
    const Result broken = RunProgram(dir, "--check-scenes", Assets("broken"));
    EXPECT_EQ(broken.status, 1);
    // The scene file and the object "Cup" must both appear, so that the report leads to the place
    // to mend.
    EXPECT_NE(broken.err.find("scenes/broken.json: \"Cup\""), std::string::npos) << broken.err;
}

TEST(ProgramTest, ABadLayerFileIsTheSameOneLineForARunAndForTheCheck) {
    TempFolder dir;
    std::filesystem::copy(kFixtures + "/good", dir / "assets", std::filesystem::copy_options::recursive);
    // Layers 3 and 4 share the name "A". The error is laid on the second of them, hence "layers.4"
    // in the expected line.
    WriteText(dir / "assets" / "layers.json", R"({"layers": {"3": "A", "4": "A"}})");
    const std::string env = "BRIMFUL_ASSETS='" + (dir / "assets").string() + "'";
    const std::string line = "assets/layers.json: field \"layers.4\": the name \"A\" is used twice";
    const Result run = RunProgram(dir, "--headless --frames 1", env);
    EXPECT_EQ(run.status, 1);
    // A run puts "brimful: " before the message and the check prints it bare; the rest must stay
    // identical.
    EXPECT_EQ(run.err, "brimful: " + line + "\n");
    const Result check = RunProgram(dir, "--check-scenes", env);
    EXPECT_EQ(check.status, 1);
    EXPECT_EQ(check.err, line + "\n");
}

TEST(ProgramTest, SceneCheckWarnsOfAnEdgeOnAQueryLayer) {
    TempFolder dir;
    const Result r = RunProgram(dir, "--check-scenes", Assets("edges"));
    // The warning reaches stderr while the status stays 0, so a caller that looks at the status
    // alone will not notice it.
    EXPECT_EQ(r.status, 0) << r.err;  // a warning, not an error
    EXPECT_EQ(r.err, "warning: edges/scenes/logo.json: \"Surface\" field \"layer\": an EdgeCollider2D on the query "
                     "layer \"Draw Layer\" is never hit by a finger\n");
}

TEST(ProgramTest, SaveToolRoundTripsWithTheEnvironmentsPassphrase) {
    TempFolder dir;
    WriteText(dir / "plain.txt", "nickname YOU");
    const std::string env = "BRIMFUL_PASSPHRASE='a passphrase for this test only'";
    // The paths are quoted because RunProgram hands its arguments to a shell.
    const std::string in = "'" + (dir / "plain.txt").string() + "'";
    const std::string save = "'" + (dir / "save.bin").string() + "'";
    const std::string back = "'" + (dir / "back.txt").string() + "'";
    // Each step reads the file the one before it wrote, so a failure here ends the test.
    ASSERT_EQ(RunProgram(dir, "--encrypt-file " + in + " " + save, env).status, 0);
    ASSERT_EQ(RunProgram(dir, "--decrypt-file " + save + " " + back, env).status, 0);
    EXPECT_EQ(ReadText(dir / "back.txt"), "nickname YOU");

    // Under the build's own passphrase the container is rejected.
    std::filesystem::remove(dir / "back.txt");
    // The env -u drops a passphrase that the test process itself may have inherited, which would
    // otherwise be passed on to the program.
    const Result rejected = RunProgram(dir, "--decrypt-file " + save + " " + back, "env -u BRIMFUL_PASSPHRASE");
    EXPECT_EQ(rejected.status, 1);
    EXPECT_NE(rejected.err.find("File destroyed"), std::string::npos) << rejected.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "back.txt"));
}

}  // namespace

namespace {

// Drawing on the strokes demo logs every pointer point as an information line.
TEST(ProgramTest, InformationLinesPrintOnlyWithVerbose) {
    TempFolder dir;
    // The stroke starts at frame 1 and has three points, so the 8 frames below leave room for it.
    WriteText(dir / "stroke.json", R"({"strokes": [{"start": 1, "points": [[300, 600], [400, 650], [500, 700]]}]})");
    const std::string run = "--headless --demo strokes --frames 8 --input '" + (dir / "stroke.json").string() + "'";
    const Result quiet = RunProgram(dir, run);
    EXPECT_EQ(quiet.status, 0) << quiet.err;
    EXPECT_EQ(quiet.err.find("[info]"), std::string::npos) << quiet.err;
    // The same command runs again with just --verbose added, so the flag alone accounts for the
    // difference. The second run also shows that the demo does log, without which the quiet check
    // would prove nothing.
    const Result verbose = RunProgram(dir, run + " --verbose");
    EXPECT_EQ(verbose.status, 0) << verbose.err;
    EXPECT_NE(verbose.err.find("[info]"), std::string::npos);
}

// A replayed level is solved only when its result line counts balls: a total of 0
// means a level without balls or a probe that cannot see them, never a solution.
void ExpectSolvedRun(const Result& run, int minCollected, int minStars) {
    // A failed ASSERT leaves this helper and not the calling test, so code placed after a call
    // would still run. The status is checked first because parsing throws when the output is not
    // JSON.
    ASSERT_EQ(run.status, 0) << run.err;
    const nlohmann::json line = nlohmann::json::parse(run.out);
    ASSERT_GT(line.at("total").get<int>(), 0) << "the run reports no balls: " << run.out;
    // These are lower limits, so a replay that collects more balls or earns more stars still
    // passes.
    EXPECT_GE(line.at("collected").get<int>(), minCollected) << run.out;
    EXPECT_GE(line.at("stars").get<int>(), minStars) << run.out;
}

TEST(ReplayTest, TheElementsDemoTimelineCollectsAndEarnsAStar) {
    TempFolder dir;
    // This replay uses the project's own assets and not a fixture, so a change to the elements
    // demo or to its solution file can break it.
    const std::string assets = BRIMFUL_TEST_DATA_DIR "/../assets";
    const Result run = RunProgram(dir, "--headless --demo elements --input '" + assets +
                                           "/solutions/elements.json' --until-settled",
                                  "BRIMFUL_ASSETS='" + assets + "'");
    // The run has no frame limit and ends once the balls rest, by which time at least 2 must be
    // collected and 1 star earned.
    ExpectSolvedRun(run, 2, 1);
}

}  // namespace
