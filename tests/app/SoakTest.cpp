// The soak over every shipped level's solution in one engine, run as a person
// would run it, and the judgement it passes on each later round.

#include "ProgramRun.h"
#include "app/SoakLedger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The soak's lines, by scene, in the order printed.
struct SoakLines {
    std::map<std::string, int> runs;
    std::vector<std::string> order;
};

SoakLines ReadLines(const std::string& out) {
    SoakLines lines;
    std::istringstream in(out);
    std::string text;
    while (std::getline(in, text)) {
        const nlohmann::json line = nlohmann::json::parse(text);
        const std::string scene = line.at("scene").get<std::string>();
        EXPECT_GT(line.at("total").get<int>(), 0) << text;
        ++lines.runs[scene];
        lines.order.push_back(scene);
    }
    return lines;
}

// One round of every shipped level in one engine, each reached through the
// scene flow from the one before: every level is reached and reported.
TEST(SoakProgram, OneRoundReachesEveryLevelInOneEngine) {
    apptest::TempFolder dir;
    const apptest::Result r = apptest::RunProgram(dir, "--headless --soak 1");
    ASSERT_EQ(r.status, 0) << r.err;
    const SoakLines lines = ReadLines(r.out);
    EXPECT_GE(lines.runs.size(), 33u) << r.out;
    EXPECT_EQ(lines.order.size(), lines.runs.size()) << r.out;
    EXPECT_EQ(r.err, "");
}

// Two rounds: the second must replay the first exactly (a level that left
// nothing in the physics world gets a fresh one, so a restarted level plays as
// it did the first time).
TEST(SoakProgram, TwoRoundsReplayTheSame) {
    apptest::TempFolder dir;
    const apptest::Result r = apptest::RunProgram(dir, "--headless --soak 2");
    ASSERT_EQ(r.status, 0) << r.err;
    const SoakLines lines = ReadLines(r.out);
    for (const auto& [scene, count] : lines.runs) EXPECT_EQ(count, 2) << scene;
    ASSERT_EQ(lines.order.size(), 2 * lines.runs.size());
    for (std::size_t i = 0; i < lines.runs.size(); ++i)
        EXPECT_EQ(lines.order[i], lines.order[i + lines.runs.size()]) << "run " << i;
    EXPECT_EQ(r.err, "");
}

app::EngineCounts Counts(std::size_t objects, int tweens) {
    app::EngineCounts c;
    c.objects = objects;
    c.handles = objects * 3;
    c.components = objects * 2;
    c.tweens = tweens;
    c.routines = 4;
    c.listeners = 5;
    return c;
}

TEST(SoakLedger, LaterRoundsMustMatchTheFirst) {
    app::SoakLedger ledger;
    std::ostringstream err;
    EXPECT_TRUE(ledger.CheckCounts(3, 1, Counts(100, 2), err));
    EXPECT_TRUE(ledger.CheckCounts(4, 1, Counts(200, 0), err));
    EXPECT_TRUE(ledger.CheckCounts(3, 2, Counts(100, 2), err));
    EXPECT_TRUE(ledger.CheckOutcome(3, 1, "{\"stars\":3}", err));
    EXPECT_TRUE(ledger.CheckOutcome(3, 2, "{\"stars\":3}", err));
    EXPECT_EQ(err.str(), "");

    EXPECT_FALSE(ledger.CheckCounts(4, 2, Counts(200, 1), err));  // a tween left running
    EXPECT_FALSE(ledger.CheckOutcome(3, 3, "{\"stars\":2}", err));
    const std::string text = err.str();
    EXPECT_EQ(testsupport::CountLines(text), 2) << text;
    EXPECT_NE(text.find("level 4 left the engine different after its load in round 2: objects 200, templates 0, "
                        "handles 600, components 400, tweens 1,"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("level 3 ended differently in round 3: {\"stars\":2} after {\"stars\":3}"), std::string::npos)
        << text;
}

TEST(SoakLedger, MemoryMayNotClimbPastTheFirstRoundsPeak) {
    constexpr std::uint64_t kMiB = 1 << 20;
    app::SoakLedger ledger;
    std::ostringstream err;
    EXPECT_TRUE(ledger.CheckMemory(2, 1, 60 * kMiB, err));
    EXPECT_TRUE(ledger.CheckMemory(3, 1, 90 * kMiB, err));  // the first round may grow
    EXPECT_TRUE(ledger.CheckMemory(4, 1, 70 * kMiB, err));  // and fall after its peak: the peak stays the mark
    EXPECT_TRUE(ledger.CheckMemory(2, 2, 90 * kMiB + app::SoakLedger::kMemoryAllowance, err));
    EXPECT_TRUE(ledger.CheckMemory(3, 2, 0, err));  // unknown is not judged
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(ledger.CheckMemory(3, 2, 90 * kMiB + app::SoakLedger::kMemoryAllowance + 1, err));
    EXPECT_EQ(testsupport::CountLines(err.str()), 1) << err.str();
    EXPECT_NE(err.str().find("level 3 in round 2: resident memory 92.0 MiB, above round 1's peak of 90.0 MiB by more "
                             "than 2 MiB"),
              std::string::npos)
        << err.str();
}

TEST(SoakLedger, TheHeapAfterALoadMayNotClimbPastTheLevelsSecondRound) {
    app::SoakLedger ledger;
    std::ostringstream err;
    EXPECT_TRUE(ledger.CheckHeap(4, 1, 9'000'000, err)) << "round 1 still fills caches";
    EXPECT_TRUE(ledger.CheckHeap(4, 2, 3'000'000, err));
    EXPECT_TRUE(ledger.CheckHeap(5, 2, 5'000'000, err));
    EXPECT_TRUE(ledger.CheckHeap(4, 3, 3'000'000 + app::SoakLedger::kHeapAllowance, err));
    EXPECT_TRUE(ledger.CheckHeap(4, 3, 0, err));  // unknown is not judged
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(ledger.CheckHeap(4, 200, 3'000'000 + app::SoakLedger::kHeapAllowance + 1, err)) << "level 4's own baseline";
    EXPECT_EQ(testsupport::CountLines(err.str()), 1) << err.str();
    EXPECT_NE(err.str().find("level 4 in round 200: the heap holds"), std::string::npos) << err.str();
}

TEST(SoakLedger, ResidentMemoryAndTheHeapAreRead) {
    EXPECT_GT(app::ResidentBytes(), 0u);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's allocator keeps its own books: the C library's counts read 0
    // there, and the soak leaves the heap check to the plain build.
    GTEST_SKIP() << "the heap is read in the plain build";
#else
    EXPECT_GT(app::LiveHeapBytes(), 0u);
#endif
}

}  // namespace
