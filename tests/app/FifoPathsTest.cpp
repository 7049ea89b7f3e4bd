// A FIFO at any path the game or the save tool reads: nothing waits on it. The
// game starts without that file and says so in one line; a tool or an input
// that cannot do without it ends the run with one line. Each run has a time limit,
// so a regression fails here instead of hanging the suite.

#include "ProgramRun.h"
#include "game/save/BuildPassphrase.h"
#include "game/save/TextEncryption.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kTimeLimit = "timeout 30";

void MakeFifo(const fs::path& path) {
    fs::create_directories(path.parent_path());
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
}

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(FifoPaths, TheGameStartsWithoutAnyDataFileThatIsAFifo) {
    const std::string saveName =
        SO::TextEncryption::Encrypt("SavesDemoLevel", VornGames::SaveSystem::BuildPassphrase());
    const struct {
        const char* file;
        const char* run;
        const char* warning;
    } cases[] = {
        {"prefs.json", "--scene 3", "prefs.json is a FIFO, not a regular file"},
        {"analytics.jsonl", "--scene 3", "analytics.jsonl: is a FIFO, not a regular file"},
        {"social.jsonl", "--scene 3", "social.jsonl: is a FIFO, not a regular file"},
        {"container", "--demo saves", "FileError: cannot open for reading"},
    };
    for (const auto& c : cases) {
        apptest::TempFolder dir;
        const fs::path data = dir / "data";
        MakeFifo(data / (std::string(c.file) == "container" ? saveName : c.file));
        const apptest::Result r = apptest::RunProgram(
            dir, std::string("--headless ") + c.run + " --frames 30 --data-dir " + Quoted(data), kTimeLimit);
        EXPECT_EQ(r.status, 0) << c.file << ": " << r.err;
        EXPECT_NE(r.err.find(c.warning), std::string::npos) << c.file << ": " << r.err;
    }
}

TEST(FifoPaths, AToolOrAnInputThatIsAFifoEndsTheRunInOneLine) {
    apptest::TempFolder dir;
    MakeFifo(dir / "pipe");
    const std::string pipe = Quoted(dir / "pipe");
    const struct {
        std::string args;
        int status;
    } cases[] = {
        {"--decrypt-file " + pipe + " " + Quoted(dir / "out"), 1},
        {"--encrypt-file " + pipe + " " + Quoted(dir / "out"), 1},
        {"--headless --scene 3 --input " + pipe, 1},
        {"--headless --level " + pipe, 2},  // a level file is part of the command line
    };
    for (const auto& c : cases) {
        const apptest::Result r = apptest::RunProgram(dir, c.args, kTimeLimit);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.err;
        EXPECT_EQ(testsupport::CountLines(r.err), 1) << c.args << ": " << r.err;
        EXPECT_NE(r.err.find("is a FIFO, not a regular file"), std::string::npos) << c.args << ": " << r.err;
    }
    EXPECT_FALSE(fs::exists(dir / "out"));
}

}  // namespace
