// One engine plays try after try of a level: each try ends with the stars a
// fresh `--input ... --until-settled` run reports, stops once they are decided,
// and leaves nothing behind for the next try.

#include "app/solve/CandidateRunner.h"

#include "app/SettleWatch.h"

#include "tests/app/ProgramRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace {

using namespace app::solve;

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

engine::TouchTimeline Solution(int level) {
    return engine::TouchTimeline::Load(kAssets / "solutions" / fmt::format("{:03}.json", level));
}

// A gravity level, a seesaw level (timing), pins and lava.
class Recorded : public testing::TestWithParam<int> {};

// The program, in a fresh process, as a returning player: its stars and frames.
nlohmann::json ProgramRun(int level) {
    apptest::TempFolder dir;
    std::filesystem::create_directories(dir / "data");
    apptest::WriteText(dir / "data" / "prefs.json", R"({"ints": {}, "strings": {"Nickname": "Tester"}})");
    const std::string solution = (kAssets / "solutions" / fmt::format("{:03}.json", level)).string();
    const apptest::Result r = apptest::RunProgram(dir, fmt::format("--headless --scene {} --input '{}' --until-settled --data-dir '{}'",
                                                                   level, solution, (dir / "data").string()));
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out);
}

TEST_P(Recorded, ARecordedSolutionEndsWithTheProgramsStarsAndNoLater) {
    const nlohmann::json program = ProgramRun(GetParam());
    CandidateRunner runner(LevelSource::FromBuild(GetParam(), kAssets), kAssets);
    const Outcome o = runner.Run(Solution(GetParam()));
    EXPECT_EQ(o.stars, program.at("stars").get<int>()) << o.collected << " of " << o.total << " after " << o.frames << " frames";
    EXPECT_LE(o.frames, program.at("frames").get<std::int64_t>()) << "decided no later than the balls settle";
    if (o.stars == 3) {
        EXPECT_EQ(o.end, Outcome::End::NoStarLeft) << "decided once the third star is in";
    }
    EXPECT_EQ(o.total, program.at("total").get<int>());
}

INSTANTIATE_TEST_SUITE_P(Levels, Recorded, testing::Values(3, 15, 20, 13, 33),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST(CandidateRunner, ATryLeavesNothingForTheNext) {
    CandidateRunner runner(LevelSource::FromBuild(17, kAssets), kAssets);
    const Outcome first = runner.Run(Solution(17));
    const Outcome other = runner.Run(Solution(3));  // another level's touches on this one
    const Outcome again = runner.Run(Solution(17));
    EXPECT_GE(first.stars, 1);
    EXPECT_EQ(again.stars, first.stars);
    EXPECT_EQ(again.collected, first.collected);
    EXPECT_EQ(again.frames, first.frames) << "frame for frame the same try";
    EXPECT_NE(other.frames, first.frames);
    EXPECT_EQ(runner.FramesRun(), first.frames + other.frames + again.frames + 0);
}

TEST(CandidateRunner, NoTouchesIsDecidedWithoutWaitingTwoMinutes) {
    CandidateRunner runner(LevelSource::FromBuild(3, kAssets), kAssets);
    const Outcome o = runner.Run(engine::TouchTimeline());
    EXPECT_EQ(o.stars, 0);
    EXPECT_NE(o.end, Outcome::End::TimeUp);
    EXPECT_LT(o.frames, 60 * 20);
}

}  // namespace
