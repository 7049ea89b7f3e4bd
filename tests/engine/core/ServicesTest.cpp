/*
 * Exercises the engine's seeded random numbers, frame clock, preference store and log capture
 * through their public calls. Each test builds its own objects, so the tests do not depend on each
 * other's order. The preference tests open a second store on the same temporary folder, so what
 * they read back has to come from disk and not from the first store's memory.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

using namespace engine;
namespace fs = std::filesystem;

namespace {

using testsupport::TempFolder;

TEST(Random, IntegerRangesExcludeTheUpperBoundFloatsIncludeBoth) {
    Random r(7);
    std::set<int> seen;
    // The fixed seed makes the outcome repeatable, and 2000 draws over three values leave
    // practically no chance of missing one. Comparing whole sets also catches a stray 3.
    for (int i = 0; i < 2000; ++i) seen.insert(r.Range(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    // Equal bounds leave no integer below the upper one, yet the call must still return the lower
    // bound.
    EXPECT_EQ(r.Range(4, 4), 4);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 2000; ++i) {
        float f = r.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000)) << "seeded runs replay";
}

TEST(Time, HeadlessGameTimeIsCountedNotSummed) {
    Engine e;
    e.RunFrames(61);  // time is read at the start of a frame: 60 whole frames lie behind
    // Exact equality is deliberate: adding 1/60 sixty times may drift from 1.0, while a frame
    // count divided by 60 does not.
    EXPECT_EQ(e.GetTime().time, 1.0);
    EXPECT_EQ(e.GetTime().unscaledTime, 1.0);
    // 61 + 5940 = 6001 frames have begun, so 6000 lie behind: 100 seconds.
    e.RunFrames(5940);
    EXPECT_EQ(e.GetTime().time, 100.0);

    e.GetTime().timeScale = 0.5f;
    e.RunFrames(121);  // behind the last: one whole-speed frame, then 120 at half speed
    // The 120 slowed frames add 120 * 0.5 / 60 = 1.0, while unscaled time takes all 121 frames at
    // full length.
    EXPECT_DOUBLE_EQ(e.GetTime().time, 100.0 + 1.0 / 60.0 + 1.0);
    EXPECT_EQ(e.GetTime().unscaledTime, 100.0 + 121.0 / 60.0);
}

TEST(Time, AWindowKeepsItsRealTimeClock) {
    EngineConfig config;
    config.headless = false;
    Engine e(config);
    // These steps are exact in binary, so the sum can be compared exactly: 0.25 + 0.5 = 0.75, with
    // 0.125 showing only as the delta.
    for (double dt : {0.25, 0.5, 0.125}) e.RunFrame(dt);
    EXPECT_EQ(e.GetTime().time, 0.75) << "the frames before the last one";
    EXPECT_EQ(e.GetTime().deltaTime, 0.125f);
}

TEST(Preferences, PersistAcrossStoresAndWriteThroughAtOnce) {
    TempFolder dir;
    PreferenceStore p(dir.Path());
    EXPECT_EQ(p.GetInt("Scene", 2), 2);
    p.SetInt("Scene", 5);
    p.SetString("Nickname", "Ann");
    PreferenceStore again(dir.Path());  // read while the first is still open: nothing waits for a flush
    EXPECT_EQ(again.GetInt("Scene", 2), 5);
    EXPECT_EQ(again.GetString("Nickname", "YOU"), "Ann");
    EXPECT_FALSE(again.HasKey("CurrentRank"));
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(dir.Path())) files.insert(entry.path().filename().string());
    EXPECT_EQ(files, (std::set<std::string>{"prefs.json", "prefs.json.bak"})) << "the store, its copy, and no temporary";
}

TEST(Preferences, DamagedFileIsReportedOnceAndReadAsEmpty) {
    TempFolder dir;
    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the store opens it.
    std::ofstream(dir.Path() / PreferenceStore::kFileName) << "{\"ints\": {\"Scene\": 3";
    LogCapture log;
    PreferenceStore p(dir.Path());
    EXPECT_EQ(p.GetInt("Scene", 2), 2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    p.SetInt("Scene", 4);
    EXPECT_EQ(PreferenceStore(dir.Path()).GetInt("Scene"), 4) << "the next write makes a good file";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(Preferences, InvalidUtf8IsReplacedSoLaterWritesStillWork) {
    TempFolder dir;
    PreferenceStore p(dir.Path());
    // The bytes 0xff and 0xfe occur nowhere in valid UTF-8. Only the leading "A" is checked below,
    // which leaves the form of the replacement open.
    p.SetString("Nickname", std::string("A\xff\xfe", 3));
    p.SetInt("Scene", 7);
    PreferenceStore again(dir.Path());
    EXPECT_EQ(again.GetInt("Scene"), 7);
    EXPECT_EQ(again.GetString("Nickname").substr(0, 1), "A");
}

TEST(Log, CaptureCollectsLinesByLevel) {
    LogCapture capture;
    log::Info("one");
    log::Warningf("two {}", 2);
    log::Error("three");
    EXPECT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "two 2"), 1);
}

}  // namespace
