// The "drawing" demo played from a touch timeline, as `brimful --demo drawing --input` plays it.

#include "DrawingFixture.h"

#include "engine/data/DataLoader.h"
#include "game/input/BoltHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using engine::Vec2;
using gametest::GameHarness;
using namespace inputtest;

// 4 s at 60 frames a second. Both runs of the comparison use it, so their recordings have the same
// length.
constexpr int kFrames = 240;

// Every line's points, frame after frame.
using LineFrames = std::vector<std::vector<std::vector<Vec2>>>;

LineFrames PlayDemo(GameHarness& game) {
    // Not an assertion, since those can only be used in functions that return nothing.
    EXPECT_TRUE(game.Load(std::filesystem::path(BRIMFUL_ASSETS_DIR) / "scenes/demos/drawing.json"));
    game.PlayFile(gametest::FixturePath("game/input/fixtures/drawing_demo.json"));
    LineFrames frames;
    for (int f = 0; f < kFrames; ++f) {
        game.RunFrames(1);
        std::vector<std::vector<Vec2>> lines;
        // Copies the points, because lines go on growing and losing points in later frames.
        for (const Line* line : Lines(game.Engine())) lines.push_back(line->Points);
        frames.push_back(std::move(lines));
    }
    return frames;
}

TEST(DrawingDemo, TheSameTimelineDrawsTheSameLinesFrameForFrame) {
    // One engine after the other: the level's reader is a singleton of the process.
    LineFrames a;
    LineFrames b;
    {
        GameHarness first;
        a = PlayDemo(first);
    }
    {
        GameHarness second;
        b = PlayDemo(second);
    }
    ASSERT_EQ(a.size(), b.size());
    // Compares the points exactly, without a tolerance: the replay must repeat each bit of
    // arithmetic. Stopping at the first difference names the frame in which the runs part.
    for (std::size_t f = 0; f < a.size(); ++f) ASSERT_EQ(a[f], b[f]) << "frame " << f;
}

TEST(DrawingDemo, ItsStrokesStayWithinTheBudgetStopAtTheBlockedAreaAndPullThePin) {
    GameHarness game;
    PlayDemo(game);
    auto& manager = *game.Engine().FindObjectOfType<VornGames::LineManager>();
    EXPECT_FLOAT_EQ(Reader(game.Engine()).MaxDrawingLength(), 12.0f);
    EXPECT_EQ(manager.LineCount(), 3);
    // Half a unit above the budget of 12, because a move that crosses the budget is still drawn in
    // full.
    EXPECT_LE(manager.InkLength(), 12.5f) << "the oldest line gave its start back";
    // Lines come in creation order, so the last is the newest stroke. It must have points, or the
    // loop below would pass without checking anything.
    const Line& stopped = *Lines(game.Engine()).back();
    ASSERT_FALSE(stopped.Points.empty());
    for (Vec2 p : stopped.Points) EXPECT_GT(p.y, 4.8f) << "the stroke ends at the blocked area";
    EXPECT_EQ(game.Engine().Find("Tutorial"), nullptr) << "the pin was pulled after the drawing lesson";
    EXPECT_EQ(game.Engine().Find("Hand"), nullptr);
    EXPECT_GT(game.Engine().Find("Pin A")->GetTransform().GetPosition().x, -2.0f);
}

}  // namespace
