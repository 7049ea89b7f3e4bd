// The built program itself: exit statuses and what reaches stdout and stderr.

#include "TempFolder.h"
#include "app/Version.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

namespace {

using apptest::ReadText;
using apptest::TempFolder;
using apptest::WriteText;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs brimful with `args` (already shell-quoted where needed) and `env` before it.
Result RunProgram(const TempFolder& dir, const std::string& args, const std::string& env = "") {
    const auto out = dir / "stdout.txt";
    const auto err = dir / "stderr.txt";
    const std::string command = env + " '" BRIMFUL_BINARY "' " + args + " >'" + out.string() + "' 2>'" +
                                err.string() + "' </dev/null";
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
