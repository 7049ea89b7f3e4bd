// One engine plays try after try of a level: each try ends with the stars a
// fresh `--input ... --until-settled` run reports, stops once they are decided,
// and leaves nothing behind for the next try.

#include "app/solve/CandidateRunner.h"

#include "app/SettleWatch.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

using namespace app::solve;

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

engine::TouchTimeline Solution(int level) {
    return engine::TouchTimeline::Load(kAssets / "solutions" / fmt::format("{:03}.json", level));
}

// A gravity level, a seesaw level (timing), pins and lava.
class Recorded : public testing::TestWithParam<int> {};

TEST_P(Recorded, SolutionEarnsItsThreeStarsAndStopsWhenTheyAreIn) {
    CandidateRunner runner(LevelSource::FromBuild(GetParam(), kAssets), kAssets);
    const Outcome o = runner.Run(Solution(GetParam()));
    EXPECT_EQ(o.stars, 3) << o.collected << " of " << o.total << " after " << o.frames << " frames";
    EXPECT_EQ(o.end, Outcome::End::NoStarLeft) << "decided once the third star is in";
    EXPECT_LT(o.frames, app::SettleWatch::kMaxFrames);
    EXPECT_GT(o.total, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, Recorded, testing::Values(3, 12, 15, 21, 29),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST(CandidateRunner, ATryLeavesNothingForTheNext) {
    CandidateRunner runner(LevelSource::FromBuild(11, kAssets), kAssets);
    const Outcome first = runner.Run(Solution(11));
    const Outcome other = runner.Run(Solution(3));  // another level's touches on this one
    const Outcome again = runner.Run(Solution(11));
    EXPECT_EQ(first.stars, 3);
    EXPECT_EQ(again.stars, first.stars);
    EXPECT_EQ(again.collected, first.collected);
    EXPECT_EQ(again.frames, first.frames) << "frame for frame the same try";
    EXPECT_LT(other.stars, 3);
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
