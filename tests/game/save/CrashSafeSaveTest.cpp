// A child process saves a self-saving amount over and over and is killed with
// SIGKILL at random moments; after each kill a new run must read the last
// confirmed amount or the one being saved, and find no temporary file beside
// the save that it could take for data.

#include "game/save/Resource.h"
#include "tests/game/save/SaveFixture.h"
#include "tests/support/KilledWriter.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include <unistd.h>

namespace brimtest {
namespace {

class CrashSafeSave : public SaveFolder {
protected:
    // The child: a run of the game that keeps changing the amount, reporting
    // each amount once its save has returned.
    [[noreturn]] void SaveForever(int start, int reportFd) {
        const engine::LogCapture quiet;
        auto run = NewRun();
        auto coins = Load<Resource>(*run, "Coins", "Resource");
        for (int v = start;; ++v) {
            coins->SetAmount(v);
            if (::write(reportFd, &v, sizeof v) != sizeof v) ::_exit(3);
        }
    }

    // What a new run reads back.
    int StoredAmount() {
        const engine::LogCapture log;
        auto run = NewRun();
        const int amount = Load<Resource>(*run, "Coins", "Resource")->GetAmount();
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "a killed save never reads as damaged";
        return amount;
    }
};

TEST_F(CrashSafeSave, TheAmountSurvivesSigkillAtRandomMoments) {
    std::mt19937 rng(20261223);
    std::uniform_int_distribution<int> delayUs(0, 12000);  // from start-up to several saves in
    const std::string saveName = SavePath("Coins").filename().string();

    int confirmed = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const auto reported = testsupport::KillWriterAfter([this](int first, int fd) { SaveForever(first, fd); },
                                                           confirmed + 1, std::chrono::microseconds(delayUs(rng)),
                                                           confirmed);
        ASSERT_TRUE(reported) << "could not start the writer";
        confirmed = *reported;

        const int stored = StoredAmount();
        ASSERT_TRUE(stored == confirmed || stored == confirmed + 1)
            << "kill " << kill << ": stored " << stored << ", last confirmed " << confirmed;
        confirmed = stored;
        for (const std::string& name : Files())
            ASSERT_EQ(name, saveName) << "kill " << kill << ": a new run leaves no temporary behind";
    }
}

}  // namespace
}  // namespace brimtest
