// The runner plays a level's recorded solution to the stars the program reports.

#include "app/solve/CandidateRunner.h"

#include <gtest/gtest.h>

namespace {

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

TEST(CandidateRunner, PlaysARecordedSolutionToItsStars) {
    using namespace app::solve;
    CandidateRunner runner(LevelSource::FromBuild(3, kAssets), kAssets);
    const Outcome o = runner.Run(engine::TouchTimeline::Load(kAssets / "solutions" / "003.json"));
    EXPECT_EQ(o.stars, 3) << o.frames << " frames, end " << static_cast<int>(o.end) << ", " << o.collected << " of " << o.total;
    const Outcome none = runner.Run(engine::TouchTimeline());
    EXPECT_EQ(none.stars, 0) << none.frames << " frames, end " << static_cast<int>(none.end);
}

}  // namespace
