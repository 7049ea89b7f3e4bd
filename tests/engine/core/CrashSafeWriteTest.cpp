// A child process writes the preference store over and over and is killed
// with SIGKILL at random moments; after each kill the store must hold the last
// confirmed value or the one being written, and a new start must find no
// temporary file it could take for data.

#include "engine/core/PreferenceStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include <signal.h>
#include <sys/wait.h>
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
    const fs::path dir = fs::temp_directory_path() / ("brimful-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> delayUs(0, 3000);

    int confirmed = 0;
    for (int kill = 0; kill < 200; ++kill) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            WriteForever(dir, confirmed + 1, fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        int v = 0;
        while (::read(fds[0], &v, sizeof v) == sizeof v) confirmed = v;  // fully written values
        ::close(fds[0]);

        engine::PreferenceStore after(dir);
        const int stored = after.GetInt("counter", 0);
        ASSERT_TRUE(stored == confirmed || stored == confirmed + 1)
            << "kill " << kill << ": stored " << stored << ", last confirmed " << confirmed;
        confirmed = stored;
        for (const auto& entry : fs::directory_iterator(dir))
            ASSERT_EQ(entry.path().filename(), engine::PreferenceStore::kFileName)
                << "a new start leaves no temporary behind: " << entry.path();
    }
    fs::remove_all(dir);
}

}  // namespace
