// The services' JSON-lines files hold whole lines only: a disk that fills up in
// the middle of a line, or a run that died there, never leaves half a record
// for the next one to be glued onto; and a FIFO at the path is never waited on.

#include "engine/core/Log.h"
#include "engine/services/JsonLinesFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sstream>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;
using testsupport::ReadText;
using testsupport::TempFolder;
using testsupport::WriteText;

namespace {

// Every line is a JSON object and the text ends with a newline (or is empty).
void ExpectWholeLines(const std::string& text, const std::string& context) {
    EXPECT_TRUE(text.empty() || text.back() == '\n') << context << ": " << text;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
        EXPECT_TRUE(parsed.is_object()) << context << ": a broken line: " << line;
    }
}

// A child process whose files may not grow past `limit` bytes (the kernel's
// answer to a full disk, short writes included) appends 40 records; its exit
// status is the number of warnings it logged.
int AppendPastALimit(const fs::path& path, rlim_t limit) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a dead process
        const rlimit cap{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &cap);
        LogCapture log;
        JsonLinesFile file(path);
        for (int i = 0; i < 40; ++i) file.Append({{"event", "progression"}, {"name", "Level_" + std::to_string(i)}});
        ::_exit(log.Count(LogLevel::Warning));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(JsonLinesFile, AFullDiskCutsTheFileBackToItsLastWholeLineWithOneWarning) {
    for (const rlim_t limit : {100, 333, 1000}) {
        TempFolder dir;
        const fs::path path = dir / "analytics.jsonl";
        EXPECT_EQ(AppendPastALimit(path, limit), 1) << "one warning for a limit of " << limit;
        const std::string text = ReadText(path);
        EXPECT_LE(text.size(), limit);
        EXPECT_GT(text.size(), limit - 60) << "the records that fitted are kept";
        ExpectWholeLines(text, "limit " + std::to_string(limit));
        // Room again: the next run's records follow the whole lines.
        JsonLinesFile again(path);
        again.Append({{"event", "initialize"}});
        ExpectWholeLines(ReadText(path), "after the disk had room again");
    }
}

TEST(JsonLinesFile, AHalfLineLeftByAnEarlierRunIsTakenBackBeforeTheNextRecord) {
    TempFolder dir;
    const fs::path path = dir / "social.jsonl";
    WriteText(path, "{\"event\":\"initialize\"}\n{\"event\":\"activ");
    JsonLinesFile file(path);
    file.Append({{"event", "activate"}});
    EXPECT_EQ(ReadText(path), "{\"event\":\"initialize\"}\n{\"event\":\"activate\"}\n");
}

TEST(JsonLinesFile, AFifoAtThePathIsNamedOnceAndNeverWaitedOn) {
    TempFolder dir;
    const fs::path path = dir / "analytics.jsonl";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    LogCapture log;
    JsonLinesFile file(path);
    for (int i = 0; i < 3; ++i) file.Append({{"event", "initialize"}});  // a blocking open would wait here
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_NE(log.Lines()[0].text.find("analytics.jsonl: is a FIFO, not a regular file"), std::string::npos)
        << log.Lines()[0].text;
}

}  // namespace
