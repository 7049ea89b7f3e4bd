// A child process writes the preference store over and over and is killed
// with SIGKILL at random moments; after each kill the store must hold the last
// confirmed value or the one being written, and a new start must find no
// temporary file it could take for data; the copy beside it is whole too.

#include "engine/core/PreferenceStore.h"
#include "tests/support/KilledWriter.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void WriteForever(const fs::path& dir, int start, int reportFd) {
    engine::PreferenceStore prefs(dir);
    for (int v = start;; ++v) {
        prefs.SetInt("counter", v);
        prefs.SetString("label", "value " + std::to_string(v));
        if (::write(reportFd, &v, sizeof v) != sizeof v) ::_exit(3);
    }
}

TEST(CrashSafeWrite, PreferencesSurviveSigkillAtRandomMoments) {
    const testsupport::TempFolder folder("brimful-crash");
    const fs::path& dir = folder.Path();
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> delayUs(0, 3000);

    int confirmed = 0;
    bool backedUp = false;
    for (int kill = 0; kill < 200; ++kill) {
        const auto reported = testsupport::KillWriterAfter(
            [&dir](int first, int fd) { WriteForever(dir, first, fd); }, confirmed + 1,
            std::chrono::microseconds(delayUs(rng)), confirmed);
        ASSERT_TRUE(reported) << "could not start the writer";
        confirmed = *reported;

        engine::PreferenceStore after(dir);
        const int stored = after.GetInt("counter", 0);
        ASSERT_TRUE(stored == confirmed || stored == confirmed + 1)
            << "kill " << kill << ": stored " << stored << ", last confirmed " << confirmed;
        confirmed = stored;
        // The copy is whole and never ahead of the store (a kill between the two
        // writes leaves it a save behind); once there, it stays.
        backedUp = backedUp || fs::exists(after.BackupPath());
        if (backedUp) {
            engine::PreferenceStore::IntMap ints;
            engine::PreferenceStore::StringMap strings;
            ASSERT_TRUE(engine::PreferenceStore::Parse(testsupport::ReadText(after.BackupPath()), ints, strings)) << "kill " << kill;
            ASSERT_TRUE(ints["counter"] >= 1 && ints["counter"] <= stored) << "kill " << kill << ": copy " << ints["counter"];
        }
        for (const auto& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            ASSERT_TRUE(name == engine::PreferenceStore::kFileName || name == after.BackupPath().filename().string())
                << "a new start leaves no temporary behind: " << entry.path();
        }
    }
}

}  // namespace
