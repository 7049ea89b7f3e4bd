// The built program itself: exit statuses and what reaches stdout and stderr.

#include "tests/support/TempFolder.h"
#include "app/Version.h"
#include "engine/input/TouchTimeline.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

namespace {

using testsupport::ReadText;
using testsupport::TempFolder;
using testsupport::WriteText;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

const std::string kFixtures = BRIMFUL_TEST_DATA_DIR "/app/fixture";

// Runs brimful with `args` (already shell-quoted where needed) and `env` before it.
// Its default data folder is inside `dir`, so no run touches the real one.
Result RunProgram(const TempFolder& dir, const std::string& args, const std::string& env = "") {
    const auto out = dir / "stdout.txt";
    const auto err = dir / "stderr.txt";
    const std::string command = "XDG_DATA_HOME='" + (dir / "xdg").string() + "' " + env + " '" BRIMFUL_BINARY "' " +
                                args + " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int raw = std::system(command.c_str());
    Result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadText(out);
    r.err = ReadText(err);
    return r;
}

TEST(ProgramTest, BadCommandLinesExitWithTwoAndOneLine) {
    TempFolder dir;
    for (const char* args : {"--scene x", "--frames -1", "--no-such-option"}) {
        const Result r = RunProgram(dir, args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(r.out, "") << args;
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

std::string Assets(const char* fixture) { return "BRIMFUL_ASSETS='" + kFixtures + "/" + fixture + "'"; }

std::string Summary(const std::string& scene, int frames) {
    return "{\"scene\":\"" + scene + "\",\"frames\":" + std::to_string(frames) +
           ",\"collected\":0,\"total\":0,\"stars\":0,\"restartRolled\":false}\n";
}

TEST(ProgramTest, HeadlessRunPrintsOneJsonLineAndStoresTheLevel) {
    TempFolder dir;
    const std::string dataDir = "--data-dir '" + (dir / "data").string() + "'";
    const Result logo = RunProgram(dir, "--headless --frames 12 " + dataDir, Assets("good"));
    EXPECT_EQ(logo.status, 0) << logo.err;
    EXPECT_EQ(logo.out, Summary("logo", 12));
    EXPECT_EQ(logo.err, "");

    const Result level = RunProgram(dir, "--headless --scene 2 --frames 1 " + dataDir, Assets("good"));
    EXPECT_EQ(level.status, 0) << level.err;
    EXPECT_EQ(level.out, Summary("level_002", 1));
    EXPECT_NE(ReadText(dir / "data" / "prefs.json").find("\"Scene\": 2"), std::string::npos);

    const Result demo = RunProgram(dir, "--headless --demo tiny --frames 2 " + dataDir, Assets("good"));
    EXPECT_EQ(demo.status, 0) << demo.err;
    EXPECT_EQ(demo.out, Summary("tiny", 2));
}

TEST(ProgramTest, DataFolderDefaultsToXdgDataHome) {
    TempFolder dir;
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
    const Result r = RunProgram(dir, "", "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + Assets("good"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(testsupport::CountLines(r.err), 1) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST(ProgramTest, WindowedRecordingIsSavedWhenTheRunEnds) {
    TempFolder dir;
    const std::string file = (dir / "touches.json").string();
    const Result r = RunProgram(dir, "--record '" + file + "' --frames 3", "SDL_VIDEODRIVER=dummy " + Assets("good"));
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_NO_THROW((void)engine::TouchTimeline::Load(file));
}

TEST(ProgramTest, SceneCheckReportsTheBrokenSceneByFile) {
    TempFolder dir;
    const Result good = RunProgram(dir, "--check-scenes", Assets("good"));
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_EQ(good.err, "");
    const Result broken = RunProgram(dir, "--check-scenes", Assets("broken"));
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("scenes/broken.json: \"Cup\""), std::string::npos) << broken.err;
}

TEST(ProgramTest, SceneCheckWarnsOfAnEdgeOnAQueryLayer) {
    TempFolder dir;
    const Result r = RunProgram(dir, "--check-scenes", Assets("edges"));
    EXPECT_EQ(r.status, 0) << r.err;  // a warning, not an error
    EXPECT_EQ(r.err, "warning: edges/scenes/logo.json: \"Surface\" field \"layer\": an EdgeCollider2D on the query "
                     "layer \"Draw Layer\" is never hit by a finger\n");
}

TEST(ProgramTest, SaveToolRoundTripsWithTheEnvironmentsPassphrase) {
    TempFolder dir;
    WriteText(dir / "plain.txt", "nickname YOU");
    const std::string env = "BRIMFUL_PASSPHRASE='a passphrase for this test only'";
    const std::string in = "'" + (dir / "plain.txt").string() + "'";
    const std::string save = "'" + (dir / "save.bin").string() + "'";
    const std::string back = "'" + (dir / "back.txt").string() + "'";
    ASSERT_EQ(RunProgram(dir, "--encrypt-file " + in + " " + save, env).status, 0);
    ASSERT_EQ(RunProgram(dir, "--decrypt-file " + save + " " + back, env).status, 0);
    EXPECT_EQ(ReadText(dir / "back.txt"), "nickname YOU");

    // Under the build's own passphrase the container is rejected.
    std::filesystem::remove(dir / "back.txt");
    const Result rejected = RunProgram(dir, "--decrypt-file " + save + " " + back, "env -u BRIMFUL_PASSPHRASE");
    EXPECT_EQ(rejected.status, 1);
    EXPECT_NE(rejected.err.find("File destroyed"), std::string::npos) << rejected.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "back.txt"));
}

}  // namespace
