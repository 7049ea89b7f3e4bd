// The save tool run as a person runs it, stopped half-way: a SIGINT or SIGTERM
// takes its temporary with it, a SIGKILL's temporary (readable by its owner only)
// is removed by the next run, and every error names the argument at fault.

#include "app/SaveTool.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using app::SaveToolMode;
using testsupport::TempFolder;
using testsupport::WriteText;

namespace {

// Handed directly to RunSaveTool in this process; StopHalfWay does not pass it to the program it
// starts.
const std::string kPassphrase = "test-passphrase-of-the-command-line-tool-0123";

// The temporaries in `dir`.
std::vector<fs::path> Parts(const fs::path& dir) {
    // Matches the marker anywhere in the file name and does not look into subfolders. The folder
    // must exist, as directory_iterator throws otherwise.
    std::vector<fs::path> parts;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".brimful-part-") != std::string::npos) parts.push_back(entry.path());
    return parts;
}

// Starts `brimful --encrypt-file IN OUT`, waits until its temporary is there
// (the work is under way), and sends `signal`. Returns the raw wait status.
std::optional<int> StopHalfWay(const fs::path& in, const fs::path& out, int signal) {
    // Forked and executed without a shell, so `child` is the tool's own process: the signal
    // reaches it directly and the wait status is its own.
    const pid_t child = ::fork();
    // The child silences its standard error. If execl fails, _exit ends it with 127 without
    // running the exit handlers or flushing the buffers copied from the test process.
    if (child == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 2);
        ::execl(BRIMFUL_BINARY, BRIMFUL_BINARY, "--encrypt-file", in.c_str(), out.c_str(), nullptr);
        ::_exit(127);
    }
    // Polls at intervals of a millisecond or more, up to 2000 times, so the wait is bounded at
    // roughly two seconds plus the cost of listing the folder.
    for (int tries = 0; tries < 2000 && Parts(out.parent_path()).empty(); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Either no temporary appeared or it is already gone. The child is killed and reaped all the
    // same, so no process outlives the call.
    if (Parts(out.parent_path()).empty()) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return std::nullopt;
    }
    // Lets the tool get further than creating the file. Should it finish during the pause, its pid
    // stays reserved until waitpid, so the signal cannot hit another process.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    // waitpid has returned, so the tool has ended and callers see the folder as it left it.
    return status;
}

// Big enough that the tool is still writing when the signal comes (sparse, so cheap to make).
fs::path BigInput(const TempFolder& dir) {
    const fs::path in = dir / "big.bin";
    // resize_file needs an existing file, so an empty one is made first and then extended to 400
    // << 20 = 419430400 bytes.
    WriteText(in, "");
    fs::resize_file(in, 400u << 20);
    return in;
}

TEST(SaveToolLeftovers, SigintAndSigtermTakeTheTemporaryWithThem) {
    for (const int signal : {SIGINT, SIGTERM}) {
        TempFolder dir;
        // The output has a folder of its own, apart from the big input, so that it can be checked
        // for being empty.
        fs::create_directory(dir / "out");
        const auto status = StopHalfWay(BigInput(dir), dir / "out" / "save.bin", signal);
        ASSERT_TRUE(status) << "the tool never started its temporary";
        if (WIFEXITED(*status) && WEXITSTATUS(*status) == 0) continue;  // it finished first: nothing to see
        // The tool must exit by itself with 128 plus the signal's number, 130 for SIGINT and 143
        // for SIGTERM; a death by the signal itself fails WIFEXITED.
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 128 + signal) << "status " << *status;
        // Empty means no half-written save.bin either, not just no temporary.
        EXPECT_TRUE(fs::is_empty(dir / "out")) << "signal " << signal << " left " << Parts(dir / "out").size() << " parts";
    }
}

TEST(SaveToolLeftovers, ATemporaryASigkillLeftIsTheOwnersAloneAndTheNextRunRemovesIt) {
    TempFolder dir;
    fs::create_directory(dir / "out");
    const fs::path out = dir / "out" / "save.bin";
    // SIGKILL cannot be caught, so the tool gets no chance to clean up.
    const auto status = StopHalfWay(BigInput(dir), out, SIGKILL);
    ASSERT_TRUE(status);
    if (!WIFSIGNALED(*status)) GTEST_SKIP() << "the tool finished before the kill";
    const std::vector<fs::path> left = Parts(dir / "out");
    ASSERT_EQ(left.size(), 1u);
    // The mask drops the set-id and sticky bits; what remains must be exactly 0600.
    EXPECT_EQ(fs::status(left[0]).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    WriteText(dir / "small.txt", "level 3");
    std::ostringstream err;
    // Writes to the same output path as the killed run, whose process StopHalfWay has already
    // reaped, so the leftover belongs to no running process.
    ASSERT_EQ(app::RunSaveTool(SaveToolMode::Encrypt, dir / "small.txt", out, kPassphrase, err), 0) << err.str();
    EXPECT_TRUE(Parts(dir / "out").empty()) << "the dead run's temporary is gone";
    EXPECT_TRUE(fs::exists(out));
}

TEST(SaveToolLeftovers, EveryErrorNamesTheArgumentAtFaultInOneLine) {
    TempFolder dir;
    WriteText(dir / "plain.txt", "level 9");
    std::ostringstream made;
    // A properly encrypted input, so the Decrypt rows that use it can fail only because of their
    // OUT.
    ASSERT_EQ(app::RunSaveTool(SaveToolMode::Encrypt, dir / "plain.txt", dir / "good.bin", kPassphrase, made), 0);
    fs::create_directory(dir / "folder");
    // An ordinary blocking open of a FIFO waits for a writer, and none comes here, so the tool has
    // to refuse it by its type instead of hanging.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // In the last row the name holds a newline and an escape character. The message must show them
    // as \x0A and \x1B, or it would break into two lines and send a control sequence to the
    // terminal.
    const struct {
        SaveToolMode mode;
        fs::path in, out;
        std::string expected;
    } cases[] = {
        {SaveToolMode::Decrypt, dir / "good.bin", "", "brimful: --decrypt-file: OUT is empty; give a file name"},
        {SaveToolMode::Encrypt, "", dir / "x", "brimful: --encrypt-file: IN is empty; give a file name"},
        {SaveToolMode::Decrypt, dir / "pipe", dir / "x",
         "brimful: " + (dir / "pipe").string() + ": FileError: cannot open for reading: is a FIFO, not a regular file"},
        {SaveToolMode::Encrypt, dir / "folder", dir / "x",
         "brimful: " + (dir / "folder").string() + ": FileError: cannot open for reading: is a folder, not a regular file"},
        {SaveToolMode::Decrypt, dir / "good.bin", dir / "pipe",
         "brimful: " + (dir / "pipe").string() + ": is a FIFO, not a regular file, so it is not replaced"},
        {SaveToolMode::Encrypt, dir / "bad\nname\x1b[2J", dir / "x",
         "brimful: " + (dir / "bad\\x0Aname\\x1B[2J").string() + ": FileError: cannot open for reading: No such file or directory"},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(app::RunSaveTool(c.mode, c.in, c.out, kPassphrase, err), 1) << c.expected;
        // Compares everything written, so a second message or a missing newline fails as well.
        EXPECT_EQ(err.str(), c.expected + "\n");
    }
    EXPECT_FALSE(fs::exists(dir / "x"));
    // The cases write directly into this folder, which is the level Parts looks at.
    EXPECT_TRUE(Parts(dir.Path()).empty());
}

}  // namespace
