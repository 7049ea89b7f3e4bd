// Delayed calls on the level coordinator's routines, the rich-text wrappers and
// the log operations that write nothing.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/utils/VornUtility.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The colour wrapper puts a space after its opening tag, while bold and italic add none. Empty
// text still gets its pair of tags.
TEST(RichText, WrappersBuildTheTextLabelsTags) {
    EXPECT_EQ(VornUtility::Color("abc", "red"), "<color=red> abc</color>");
    EXPECT_EQ(VornUtility::Bold(""), "<b></b>");
    EXPECT_EQ(VornUtility::Italic("Vorn"), "<i>Vorn</i>");
}

TEST(VornLog, TheLogOperationsAndTheirDemoWriteNothing) {
    gametest::GameHarness game;
    // Set up before the scene loads, so lines written during loading would be caught too.
    engine::LogCapture log;
    ASSERT_TRUE(game.Load(gametest::FixturePath("game/utils/fixtures/delays.json")));
    VornUtility::Log(nullptr, "a");
    VornUtility::LogSuccess(nullptr, "b");
    VornUtility::LogError(nullptr, "c");
    game.RunFrames(2);  // DebugExamples runs on its first frame
    EXPECT_TRUE(log.Lines().empty());
}

TEST(FunctionDelayer, CallsRunInTheOrderTheirDelaysEndNeverInsideTheCall) {
    gametest::GameHarness game;
    ASSERT_TRUE(game.Load(gametest::FixturePath("game/utils/fixtures/delays.json")));
    std::vector<std::string> calls;
    // Registered with the longest delay first, so the order seen below can only come from the
    // delays and not from the order of the calls.
    VornUtility::FunctionDelayer(game.Engine(), [&] { calls.push_back("1 s"); }, 1.0f);
    VornUtility::FunctionDelayer(game.Engine(), [&] { calls.push_back("0.5 s"); }, 0.5f);
    VornUtility::FunctionDelayer(game.Engine(), [&] { calls.push_back("0 s"); }, 0.0f);
    // Even a delay of zero waits for the next frame.
    EXPECT_TRUE(calls.empty());
    game.RunFrames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"0 s"}));
    // 1 + 29 = 30 frames of 1/60 s make 0.5 s, and the 30 after that make 1 s.
    game.RunFrames(29);
    EXPECT_EQ(calls, (std::vector<std::string>{"0 s", "0.5 s"}));
    game.RunFrames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"0 s", "0.5 s", "1 s"}));
}

TEST(FunctionDelayer, WithoutACoordinatorOrAfterItsSceneIsGoneTheFunctionNeverRuns) {
    gametest::GameHarness game;
    int calls = 0;
    // This call is dropped, not kept for later: it must not run once a scene with a coordinator is
    // loaded below.
    VornUtility::FunctionDelayer(game.Engine(), [&] { ++calls; }, 0.0f);  // no scene, no GameManager
    ASSERT_TRUE(game.Load(gametest::FixturePath("game/utils/fixtures/delays.json")));
    VornUtility::FunctionDelayer(game.Engine(), [&] { ++calls; }, 0.5f);
    // Ten frames are about 0.17 s, so the 0.5 s call is still pending when the next load removes
    // its scene. The 60 frames after that would carry it well past its time.
    game.RunFrames(10);
    ASSERT_TRUE(game.Load(gametest::FixturePath("game/utils/fixtures/pools.json")));
    game.RunFrames(60);
    EXPECT_EQ(calls, 0);
}

}  // namespace
