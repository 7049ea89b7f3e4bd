/*
 * Checks that analytics and social calls end up both in counters or records held in memory and as
 * JSON lines on disk. Tests that look at files give the engine a temporary data folder, make calls
 * through the service that Of returns for that engine, and parse the file back with ReadLines
 * while the engine is still alive, so a line must be readable as soon as its call returns. Tests
 * without a data folder look at memory alone. File rotation is tried first on a bare JsonLinesFile
 * with a tiny limit, then through Analytics at its real limit.
 */
#include "engine/core/Engine.h"
#include "engine/services/Analytics.h"
#include "engine/services/JsonLinesFile.h"
#include "engine/services/RunningPlatform.h"
#include "engine/services/Social.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

using testsupport::TempFolder;

// A missing file gives an empty vector, because getline fails at once. A blank or half-written
// line makes parse throw, which fails the calling test.
std::vector<nlohmann::json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

std::unique_ptr<Engine> EngineWithData(const fs::path& folder) {
    EngineConfig config;
    config.dataFolder = folder;
    return std::make_unique<Engine>(config);
}

TEST(Analytics, EveryCallIsKeptInMemoryAndAsOneJsonLineInTheDataFolder) {
    TempFolder dir;
    auto engine = EngineWithData(dir.Path());
    Analytics& analytics = Analytics::Of(*engine);
    EXPECT_EQ(&analytics, &Analytics::Of(*engine));
    analytics.SetBuildAllPlatforms("1.6");
    analytics.Initialize();
    analytics.AddProgressionEvent(ProgressionStatus::Start, "Level_007");
    analytics.AddProgressionEvent(ProgressionStatus::Fail, "Level_007");

    EXPECT_EQ(analytics.BuildVersion(), "1.6");
    EXPECT_EQ(analytics.InitializeCount(), 1);
    // One build record, one initialize and two progressions make four; Progressions() leaves out
    // the first two. The size checks are ASSERTs because the lines after them index into the
    // results.
    ASSERT_EQ(analytics.Records().size(), 4u);
    const auto progressions = analytics.Progressions();
    ASSERT_EQ(progressions.size(), 2u);
    EXPECT_EQ(progressions[1].status, ProgressionStatus::Fail);
    EXPECT_EQ(progressions[1].progression, "Level_007");

    const auto lines = ReadLines(dir.Path() / Analytics::kFileName);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "build");
    EXPECT_EQ(lines[0]["version"], "1.6");
    EXPECT_EQ(lines[1]["event"], "initialize");
    EXPECT_EQ(lines[2]["status"], "Start");
    EXPECT_EQ(lines[3]["status"], "Fail");
    EXPECT_EQ(lines[3]["name"], "Level_007");
    EXPECT_TRUE(lines[3].contains("time"));
}

TEST(Analytics, WithoutADataFolderRecordsStayInMemory) {
    Engine engine;
    Analytics::Of(engine).Initialize();
    EXPECT_EQ(Analytics::Of(engine).Records().size(), 1u);
    EXPECT_TRUE(Analytics::Of(engine).File().Path().empty());
}

TEST(JsonLinesFile, RotatesBeforeALineWouldPassTheLimitAndKeepsOnePreviousFile) {
    TempFolder dir;
    JsonLinesFile file(dir.Path() / "events.jsonl", 100);
    const nlohmann::json record{{"n", std::string(30, 'x')}};  // 41 bytes a line
    // Rotation comes before the third, fifth and seventh append, and each one replaces the
    // previous rotated file, so the first four records are gone at the end.
    for (int i = 0; i < 7; ++i) file.Append(record);
    EXPECT_EQ(file.RotatedPath(), dir.Path() / "events.1.jsonl");
    // 2 lines fit in 100 bytes: lines 1-2, 3-4, 5-6, 7; only the last two files remain.
    EXPECT_EQ(ReadLines(file.Path()).size(), 1u);
    EXPECT_EQ(ReadLines(file.RotatedPath()).size(), 2u);
    EXPECT_LE(fs::file_size(file.RotatedPath()), 100u);
}

TEST(Analytics, ItsFileRotatesAtOneMebibyteAndANewRunAppends) {
    TempFolder dir;
    const fs::path path = dir.Path() / Analytics::kFileName;
    const fs::path rotated = dir.Path() / "analytics.1.jsonl";
    {
        // The inner scope ends the first engine before a second one opens the same folder, as two
        // runs of a game would. Finding two lines afterwards shows that the second run appended
        // instead of truncating.
        auto engine = EngineWithData(dir.Path());
        Analytics::Of(*engine).Initialize();
    }
    auto engine = EngineWithData(dir.Path());
    Analytics& analytics = Analytics::Of(*engine);
    analytics.Initialize();
    EXPECT_EQ(ReadLines(path).size(), 2u);
    while (!fs::exists(rotated)) analytics.AddProgressionEvent(ProgressionStatus::Start, "Level_001");
    // The file is moved aside when the next line would not fit, so it stops short of the limit by
    // less than one line; 200 bytes is more than such a line takes.
    EXPECT_LE(fs::file_size(rotated), JsonLinesFile::kRotateAtBytes);
    EXPECT_GT(fs::file_size(rotated), JsonLinesFile::kRotateAtBytes - 200);
    // The first run's line still leads the rotated file, so nothing was lost from its front. The
    // loop stops right after the call that caused the rotation, which leaves that call's line
    // alone in the new file.
    EXPECT_EQ(ReadLines(rotated).front()["event"], "initialize");
    EXPECT_EQ(ReadLines(path).size(), 1u);
}

TEST(Social, InitialisesOnceReportsThroughItsCallbackAndCountsActivations) {
    TempFolder dir;
    auto engine = EngineWithData(dir.Path());
    Social& social = Social::Of(*engine);
    int callbacks = 0;
    std::vector<bool> shown;
    social.Init([&] { ++callbacks; }, [&](bool s) { shown.push_back(s); });
    EXPECT_TRUE(social.IsInitialized());
    // A second Init still runs its callback, hence two callbacks, but does not initialise again:
    // the count stays 1 and the file gets a single initialize line.
    social.Init([&] { ++callbacks; }, [&](bool s) { shown.push_back(s); });
    social.ActivateApp();
    social.ActivateApp();
    EXPECT_EQ(callbacks, 2);
    EXPECT_EQ(social.InitializeCount(), 1);
    EXPECT_EQ(social.ActivationCount(), 2);
    social.ShowOwnScreens(true);
    social.ShowOwnScreens(false);
    // The callback gets the opposite of what was passed to ShowOwnScreens: true for the service's
    // screens reports false, and closing them reports true.
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    const auto lines = ReadLines(dir.Path() / Social::kFileName);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "initialize");
    EXPECT_EQ(lines[2]["event"], "activate");
}

TEST(Social, OfflineTheCallbackRunsButNothingIsInitialised) {
    Engine engine;
    Social& social = Social::Of(engine);
    social.SetOffline(true);
    bool called = false;
    // Callers waiting on the callback must go on even when offline, and a null second callback has
    // to be accepted.
    social.Init([&] { called = true; }, nullptr);
    EXPECT_TRUE(called);
    EXPECT_FALSE(social.IsInitialized());
    EXPECT_EQ(social.InitializeCount(), 0);
}

TEST(RunningPlatform, ThisBuildIsNotAnIPhone) {
    EXPECT_NE(CurrentPlatform(), RuntimePlatform::IPhonePlayer);
#ifdef __linux__
    EXPECT_EQ(PlatformName(CurrentPlatform()), "LinuxPlayer");
#endif
}

}  // namespace
