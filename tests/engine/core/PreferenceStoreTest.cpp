// The preference store against bad files: a damaged store is moved aside and its
// copy loaded, a flipped byte is never read as another key or value, a store from
// before records had checks still loads, and what is not a file is never read.

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;
using testsupport::ReadText;
using testsupport::TempFolder;
using testsupport::WriteText;

namespace {

// A returning player's store: best stars, rank and nickname.
void SaveProgress(PreferenceStore& p) {
    // Three integers and one string, so both of the store's maps hold something. ExpectProgress
    // checks these same four values, so change the two together.
    p.SetInt("Scene", 7);
    p.SetInt("BestStars_005", 3);
    p.SetInt("CurrentRank", 812);
    p.SetString("Nickname", "Ann");
}

// Uses EXPECT rather than ASSERT, so one run reports every record that was lost; `context` tells
// which looped case failed.
void ExpectProgress(const PreferenceStore& p, const std::string& context) {
    EXPECT_EQ(p.GetInt("Scene"), 7) << context;
    EXPECT_EQ(p.GetInt("BestStars_005"), 3) << context;
    EXPECT_EQ(p.GetInt("CurrentRank"), 812) << context;
    EXPECT_EQ(p.GetString("Nickname"), "Ann") << context;
}

// Matches on the prefix alone, leaving the rest of the name to the store. Directory order is
// unspecified, so a caller must know there is exactly one result before it relies on the first.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
    std::vector<fs::path> out;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.json.damaged-")) out.push_back(entry.path());
    return out;
}

TEST(PreferenceStore, ADamagedStoreIsMovedAsideAndItsCopyLoadedWithOneWarning) {
    TempFolder dir;
    std::string good;
    {
        PreferenceStore p(dir.Path());
        SaveProgress(p);
        // Read while `p` is still alive: each Set has reached the disk by the time it returns,
        // without waiting for the destructor.
        good = ReadText(p.FilePath());
        EXPECT_EQ(ReadText(p.BackupPath()), good) << "every save writes the copy too";
    }
    struct Case {
        std::string name;
        std::string text;
    };
    // The numbers are chosen to look plausible if narrowed without a range check: 4294967303 is
    // 2^32 + 7 and would become 7, the very value Scene should have; -2147483649 would become
    // 2147483647; 2^64 - 1 read as signed is -1, which fits in 32 bits. The last case has a
    // "checks" object with no entry for Scene, which is damage, unlike a store with no "checks" at
    // all.
    std::vector<Case> cases{
        {"garbage", "\x7f" "ELF\x01\x02 not a store at all"},
        {"empty file", ""},
        {"an integer past 32 bits", R"({"ints": {"Scene": 4294967303}, "strings": {}})"},
        {"an integer below 32 bits", R"({"ints": {"Scene": -2147483649}, "strings": {}})"},
        {"an integer that wraps to -1 in 64 bits", R"({"ints": {"Scene": 18446744073709551615}, "strings": {}})"},
        {"a string where an integer goes", R"({"ints": {"Scene": "7"}, "strings": {}})"},
        {"a record without its check", R"({"ints": {"Scene": 7}, "strings": {}, "checks": {}})"},
    };
    // Truncations at 1, 8, 15 and so on, as a write that stopped halfway would leave; length 0 is
    // the "empty file" case above.
    for (std::size_t cut = 1; cut < good.size(); cut += 7) cases.push_back({"cut at " + std::to_string(cut), good.substr(0, cut)});
    for (const Case& c : cases) {
        // Start each case from an empty folder, or the file moved aside by the case before would
        // be counted again below.
        fs::remove_all(dir.Path());
        fs::create_directories(dir.Path());
        WriteText(dir / "prefs.json", c.text);
        WriteText(dir / "prefs.json.bak", good);
        // The store loads in its constructor, so the capture has to exist first to see the
        // warning.
        LogCapture log;
        const PreferenceStore p(dir.Path());
        ExpectProgress(p, c.name);
        // ASSERT, because the next lines index into the captured lines and would read past the end
        // of an empty list.
        ASSERT_EQ(log.Count(LogLevel::Warning), 1) << c.name;
        EXPECT_NE(log.Lines()[0].text.find("is damaged and was moved to"), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find("loaded the copy"), std::string::npos) << log.Lines()[0].text;
        const std::vector<fs::path> aside = DamagedCopies(dir.Path());
        ASSERT_EQ(aside.size(), 1u) << c.name;
        EXPECT_EQ(ReadText(aside[0]), c.text) << "the damaged bytes are kept for a look";
    }
}

TEST(PreferenceStore, NoSingleBitFlipIsReadAsAnotherKeyOrValue) {
    TempFolder dir;
    PreferenceStore p(dir.Path());
    SaveProgress(p);
    const std::string good = ReadText(p.FilePath());
    PreferenceStore::IntMap goodInts;
    PreferenceStore::StringMap goodStrings;
    // The untouched text must parse, and its maps are the reference for every flip that gets
    // through.
    ASSERT_TRUE(PreferenceStore::Parse(good, goodInts, goodStrings));
    int rejected = 0;
    for (std::size_t byte = 0; byte < good.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string flipped = good;
            flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << bit));
            PreferenceStore::IntMap ints;
            PreferenceStore::StringMap strings;
            // A rejected flip is the normal outcome. One that is accepted must yield exactly the
            // original maps, so a changed key or number cannot pass unnoticed.
            if (!PreferenceStore::Parse(flipped, ints, strings)) {
                ++rejected;
                continue;
            }
            // Only a flip JSON cannot see (a tab turned into a carriage return) may pass.
            ASSERT_EQ(ints, goodInts) << "byte " << byte << " bit " << bit << ":\n" << flipped;
            ASSERT_EQ(strings, goodStrings) << "byte " << byte << " bit " << bit << ":\n" << flipped;
        }
    }
    // There are eight flips a byte and more than seven eighths must be refused: for a 100-byte
    // store, over 700 of 800.
    EXPECT_GT(rejected, static_cast<int>(good.size()) * 7) << "nearly every flip is caught";
}

TEST(PreferenceStore, EveryFlipOnDiskStillLoadsTheProgress) {
    TempFolder dir;
    std::string good;
    {
        PreferenceStore p(dir.Path());
        SaveProgress(p);
        good = ReadText(p.FilePath());
    }
    // Steps of 3 with bit `byte % 8` visit bits 0, 3, 6, 1, 4, 7, 2, 5 in turn, so 24 bytes of
    // text exercise all eight bit positions without writing a file for every flip.
    for (std::size_t byte = 0; byte < good.size(); byte += 3) {
        std::string flipped = good;
        flipped[byte] = static_cast<char>(flipped[byte] ^ (1 << (byte % 8)));
        // Only the main file is overwritten. The copy is left as the store keeps it, so a load
        // that spoiled the copy would fail a later round.
        WriteText(dir / "prefs.json", flipped);
        // No warning count is checked here, since a flip that JSON reads as the same whitespace
        // loads without being damage.
        ExpectProgress(PreferenceStore(dir.Path()), "flip in byte " + std::to_string(byte));
    }
}

TEST(PreferenceStore, OnlyWhenTheCopyIsBadTooDoesTheStoreStartEmpty) {
    TempFolder dir;
    // Two kinds of damage: the main file is cut off in the middle, while the copy is valid JSON
    // whose "ints" is not an object.
    WriteText(dir / "prefs.json", "{\"ints\": {\"Scene\": 3");
    WriteText(dir / "prefs.json.bak", "{\"ints\": 5}");
    LogCapture log;
    PreferenceStore p(dir.Path());
    EXPECT_FALSE(p.HasKey("Scene"));
    // One warning covers both bad files.
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_NE(log.Lines()[0].text.find("is damaged too; starting empty"), std::string::npos) << log.Lines()[0].text;
    p.SetInt("Scene", 4);
    EXPECT_EQ(PreferenceStore(dir.Path()).GetInt("Scene"), 4) << "the next save makes a good store and copy";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST(PreferenceStore, AStoreWrittenBeforeRecordsHadChecksLoadsAndIsMigrated) {
    TempFolder dir;
    // With no "checks" object at all, the records are taken as they stand. CurrentRank is left out
    // so that the SetInt below supplies it and causes the save that adds the checks.
    WriteText(dir / "prefs.json",
              "{\n\t\"ints\": {\n\t\t\"BestStars_005\": 3,\n\t\t\"Scene\": 7\n\t},\n\t\"strings\": {\n\t\t\"Nickname\": \"Ann\"\n\t}\n}");
    LogCapture log;
    {
        PreferenceStore p(dir.Path());
        EXPECT_EQ(p.GetInt("Scene"), 7);
        EXPECT_EQ(p.GetString("Nickname"), "Ann");
        p.SetInt("CurrentRank", 812);
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_NE(ReadText(dir / "prefs.json").find("\"checks\""), std::string::npos) << "saved with checks";
    ExpectProgress(PreferenceStore(dir.Path()), "after the migration");
}

TEST(PreferenceStore, AFolderOrFifoAtTheStoreIsNamedAndTheCopyLoaded) {
    for (const std::string kind : {"a folder", "a FIFO"}) {
        TempFolder dir;
        {
            PreferenceStore p(dir.Path());
            SaveProgress(p);
        }
        // The name must be free first, because mkfifo fails on an existing path. The copy stays,
        // and the progress has to come from it.
        fs::remove(dir / "prefs.json");
        if (kind == "a folder") fs::create_directory(dir / "prefs.json");
        else ASSERT_EQ(::mkfifo((dir / "prefs.json").c_str(), 0600), 0);
        LogCapture log;
        const PreferenceStore p(dir.Path());  // a FIFO opened for reading would wait here for a writer
        ExpectProgress(p, kind);
        ASSERT_EQ(log.Count(LogLevel::Warning), 1) << kind;
        EXPECT_NE(log.Lines()[0].text.find("is " + kind + ", not a regular file"), std::string::npos) << log.Lines()[0].text;
        EXPECT_TRUE(DamagedCopies(dir.Path()).empty()) << "only a damaged file is moved aside";
    }
}

}  // namespace

// A trial run's changes stay in memory and go at Release; the file never sees them.
TEST(PreferenceStore, HeldChangesNeverReachTheDiskAndReleaseGivesTheRecordsBack) {
    testsupport::TempFolder dir;
    engine::PreferenceStore prefs(dir.Path());
    prefs.SetInt("Scene", 5);
    prefs.SetString("Nickname", "Ada");
    const std::string before = testsupport::ReadText(dir / "prefs.json");
    prefs.Hold();
    prefs.Hold();  // the first picture is the one kept
    // One record changed, one added and one deleted: Release has to undo each kind.
    prefs.SetInt("Scene", 63);
    prefs.SetInt("BestStars_063", 3);
    prefs.DeleteKey("Nickname");
    EXPECT_EQ(prefs.GetInt("Scene"), 63);
    EXPECT_EQ(testsupport::ReadText(dir / "prefs.json"), before);
    // One Release ends the hold although Hold was called twice, so holds do not nest.
    prefs.Release();
    EXPECT_FALSE(prefs.Held());
    EXPECT_EQ(prefs.GetInt("Scene"), 5);
    EXPECT_FALSE(prefs.HasKey("BestStars_063"));
    EXPECT_EQ(prefs.GetString("Nickname"), "Ada");
    prefs.SetInt("Scene", 6);  // writes through again
    // A second store reads the folder afresh, so this proves the value is on disk and not just in
    // memory.
    EXPECT_EQ(engine::PreferenceStore(dir.Path()).GetInt("Scene"), 6);
}
