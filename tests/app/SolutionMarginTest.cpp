// Every level's solution has a margin, as a player's finger never lands on the
// same pixel twice: moving every touch by up to 4 px in x and y, or the whole
// timeline by up to 3 frames, keeps three stars, and 8 px keeps at least one.
// scripts/levels/margin prints the same figures for a level maker.

#include "LevelRun.h"

#include <fmt/format.h>

namespace {

using nlohmann::json;

json Shifted(json timeline, int dx, int dy, int frames) {
    for (json& stroke : timeline["strokes"]) {
        stroke["start"] = stroke.value("start", 0) + frames;
        for (json& p : stroke["points"]) p = {p[0].get<double>() + dx, p[1].get<double>() + dy};
    }
    if (timeline.contains("frames")) {
        for (json& entry : timeline["frames"]) {
            entry["frame"] = entry["frame"].get<int>() + frames;
            for (json& touch : entry["touches"]) {
                touch["x"] = touch["x"].get<double>() + dx;
                touch["y"] = touch["y"].get<double>() + dy;
            }
        }
    }
    if (!timeline.contains("strokes")) timeline["strokes"] = json::array();
    return timeline;
}

class SolutionMargin : public testing::TestWithParam<int> {};

TEST_P(SolutionMargin, SmallSlipsKeepTheStars) {
    const int index = GetParam();
    const json solution =
        json::parse(std::ifstream(apptest::kShippedAssets / "solutions" / fmt::format("{:03d}.json", index)));
    struct Slip {
        int dx, dy, frames, stars;
    };
    std::vector<Slip> slips;
    const int directions[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (const auto& d : directions) {
        for (const int px : {2, 4}) slips.push_back({d[0] * px, d[1] * px, 0, 3});
        slips.push_back({d[0] * 8, d[1] * 8, 0, 1});
    }
    for (const int frames : {-3, -2, -1, 1, 2, 3}) slips.push_back({0, 0, frames, 3});
    for (const Slip& slip : slips) {
        const app::RunSummary summary = apptest::PlayLevel(index, Shifted(solution, slip.dx, slip.dy, slip.frames));
        EXPECT_GE(summary.stars, slip.stars) << fmt::format("build index {}, every touch moved by ({}, {}) px and {} frames: ",
                                                           index, slip.dx, slip.dy, slip.frames)
                                             << summary.ToJsonLine();
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SolutionMargin, testing::ValuesIn(apptest::BuildLevels()),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
