// A solve repeats for its seed and budget, each job gives what it gives alone,
// the shipped levels are solved to two stars or more with their solutions out
// of reach, and what the solver writes replays to the same stars in a fresh
// process: it plays only touches the program itself accepts.

#include "app/solve/Solve.h"
#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

using namespace app::solve;

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The assets without assets/solutions: the solver cannot peek at a recorded solution.
class AssetsWithoutSolutions {
public:
    AssetsWithoutSolutions() {
        for (const auto& entry : std::filesystem::directory_iterator(kAssets)) {
            if (entry.path().filename() == "solutions") continue;
            std::filesystem::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
        }
    }
    [[nodiscard]] std::filesystem::path Path() const { return dir_.Path(); }

private:
    testsupport::TempFolder dir_{"brimful-solve-assets"};
};

SolveConfig Budget(std::int64_t candidates, std::uint32_t seed = 1, int jobs = 1) {
    SolveConfig config;
    config.assetsFolder = kAssets;
    config.candidates = candidates;
    config.seed = seed;
    config.jobs = jobs;
    config.mode = JobMode::OneAfterAnother;
    return config;
}

TEST(Solve, RepeatsForItsSeedAndBudget) {
    const LevelSource level = LevelSource::FromBuild(3, kAssets);
    const SolveReport a = Solve(level, Budget(30, 5));
    const SolveReport b = Solve(level, Budget(30, 5));
    ASSERT_TRUE(a.best && b.best);
    EXPECT_EQ(a.candidates, 30);
    EXPECT_EQ(a.best->candidate, b.best->candidate);
    EXPECT_EQ(a.bestTimeline, b.bestTimeline);
    EXPECT_EQ(a.randomCandidates, b.randomCandidates);
    EXPECT_EQ(a.randomReaching, b.randomReaching);
    EXPECT_EQ(a.frames, b.frames);
    const SolveReport other = Solve(level, Budget(30, 6));
    EXPECT_NE(a.frames, other.frames) << "another seed, another search";
}

// The first random try that reached each count of stars: none before it did, it did,
// and a count reached by none has none.
TEST(Solve, NamesTheFirstRandomTryReachingEachStar) {
    const LevelSource level = LevelSource::FromBuild(3, kAssets);
    CandidateRunner runner(level, kAssets);
    SearchBudget budget;
    budget.candidates = Search::kWarmUp;  // every try random
    const SearchResult all = Search(runner, 7).Run(budget);
    ASSERT_EQ(all.randomCandidates, Search::kWarmUp);
    ASSERT_GT(all.randomReaching[0], 0) << "level 3 is easy: some random ramp earns a star";
    for (std::size_t s = 0; s < 3; ++s) {
        const std::int64_t first = all.firstRandomReaching[s];
        if (all.randomReaching[s] == 0) {
            EXPECT_EQ(first, 0);
            continue;
        }
        ASSERT_GE(first, 1);
        if (s > 0) {
            EXPECT_GE(first, all.firstRandomReaching[s - 1]) << "reaching more stars reaches fewer";
        }
        CandidateRunner fresh(level, kAssets);
        SearchBudget before;
        before.candidates = first - 1;
        EXPECT_EQ(Search(fresh, 7).Run(before).randomReaching[s], 0) << "no earlier try reached " << s + 1;
        before.candidates = first;
        EXPECT_EQ(Search(fresh, 7).Run(before).randomReaching[s], 1) << "try " << first << " did";
    }
}

// Job j of a solve is the search of JobSeed(seed, j) on its share of the budget,
// the same as that search run alone on an engine of its own, whether the jobs
// run on threads of their own at once or one after another.
TEST(Solve, EachJobGivesWhatItGivesAlone) {
    const LevelSource level = LevelSource::FromBuild(8, kAssets);
    SolveConfig threads = Budget(13, 2, 3);
    threads.mode = JobMode::Threads;
    const SolveReport three = Solve(level, threads);
    const SolveReport inTurn = Solve(level, Budget(13, 2, 3));
    EXPECT_EQ(three.jobs, 3);
    EXPECT_EQ(three.candidates, 13);
    std::optional<Scored> best;
    std::int64_t frames = 0;
    for (int job = 0; job < 3; ++job) {
        CandidateRunner runner(level, kAssets);
        SearchBudget budget;
        budget.candidates = job == 0 ? 5 : 4;
        const SearchResult alone = Search(runner, JobSeed(2, job)).Run(budget);
        frames += alone.frames;
        if (alone.best && (!best || Better(alone.best->outcome, best->outcome))) best = alone.best;
    }
    ASSERT_TRUE(best && three.best && inTurn.best);
    EXPECT_EQ(three.best->candidate, best->candidate);
    EXPECT_EQ(three.frames, frames);
    EXPECT_EQ(inTurn.best->candidate, best->candidate);
    EXPECT_EQ(inTurn.frames, frames);
    EXPECT_EQ(three.randomReaching, inTurn.randomReaching);
}

// Many jobs at once on one level and on several: every job as alone (the
// engines share nothing), and the best of a level's jobs replays to its stars.
TEST(Solve, EightEnginesOnEightThreadsPlayAsAlone) {
    SolveConfig eight = Budget(16, 3, 8);
    eight.mode = JobMode::Threads;
    const LevelSource level = LevelSource::FromBuild(12, kAssets);
    const SolveReport together = Solve(level, eight);
    const SolveReport alone = Solve(level, Budget(16, 3, 8));
    ASSERT_TRUE(together.best && alone.best);
    EXPECT_EQ(together.best->candidate, alone.best->candidate);
    EXPECT_EQ(together.frames, alone.frames);
    EXPECT_EQ(together.randomReaching, alone.randomReaching);
    CandidateRunner runner(level, kAssets);
    EXPECT_EQ(runner.Run(together.bestTimeline).stars, together.best->outcome.stars);
}

TEST(Solve, ReportsALevelThatDoesNotLoad) {
    testsupport::TempFolder dir{"brimful-solve-bad"};
    testsupport::WriteText(dir / "broken.json", R"({"name": "broken", "objects": [{"name": "A", "components": [{"type": "NoSuchType"}]}]})");
    const SolveReport report = Solve(LevelSource::FromFile(dir / "broken.json"), Budget(5));
    EXPECT_FALSE(report.best);
    EXPECT_NE(report.error.find("broken"), std::string::npos) << report.error;
}

// The proof: levels solved from nothing but the level file, within a fixed budget,
// to at least two stars each; and the timeline written replays in a fresh process
// (`--input`, a returning player) to the stars the solver counted.
class Proof : public testing::TestWithParam<int> {};

TEST_P(Proof, SolvesTheLevelToTwoStarsAndItReplaysSo) {
    const int level = GetParam();
    if (kSanitized && level != 3) GTEST_SKIP() << "the plain build proves every sampled level; sanitized, one is enough";
    const AssetsWithoutSolutions assets;
    SolveConfig config = Budget(kSanitized ? 120 : 250);
    config.assetsFolder = assets.Path();
    const SolveReport report = Solve(LevelSource::FromBuild(level, assets.Path()), config);
    ASSERT_TRUE(report.best) << report.error;
    EXPECT_GE(report.best->outcome.stars, 2) << "level " << level << " after " << report.candidates << " candidates";

    apptest::TempFolder dir;
    const std::filesystem::path file = dir / "found.json";
    report.bestTimeline.Save(file);
    std::filesystem::create_directories(dir / "data");
    apptest::WriteText(dir / "data" / "prefs.json", R"({"ints": {}, "strings": {"Nickname": "Tester"}})");
    const apptest::Result r = apptest::RunProgram(dir, "--headless --scene " + std::to_string(level) + " --input '" +
                                                            file.string() + "' --until-settled --data-dir '" +
                                                            (dir / "data").string() + "'");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out).at("stars").get<int>(), report.best->outcome.stars) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Levels, Proof, testing::Values(3, 4, 5, 6, 12, 15, 18),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
