// The program's hint search: the solver on a second engine and thread, while
// the game's own engine keeps playing. A request answers at once (searching),
// the game's frames go on meanwhile, and the answer is a solution of a star or
// more for the level asked, played from its file or from the build.

#include "app/solve/CandidateRunner.h"
#include "app/solve/HintService.h"
#include "tests/support/GameHarness.h"

#include "engine/render/LineRenderer.h"
#include "game/input/InputReader.h"
#include "game/ui/HintStroke.h"
#include "game/ui/UIHintButton.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using namespace app::solve;
using VornGames::HintLevel;
using VornGames::HintSearch;

const std::filesystem::path kAssets = BRIMFUL_ASSETS_DIR;

// Runs the game's frames until `done` or about `seconds` of wall time; the frames
// go on all the while, as the game's would.
template <class F>
void PlayWhile(gametest::GameHarness& game, double seconds, F&& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && std::chrono::steady_clock::now() < end) game.RunFrames(1);
}

TEST(HintService, FindsAHintBesideARunningGame) {
    gametest::GameHarness game;
    game.Engine().GetPrefs().SetInt("Scene", 8);  // as --scene 8 stores it
    ASSERT_TRUE(game.LoadBuildIndex(8));
    HintService service(kAssets, {}, 3.0);
    const HintLevel level{3, "level_003"};
    EXPECT_EQ(service.StateOf(level), HintSearch::State::None);
    service.Request(level);
    EXPECT_EQ(service.StateOf(level), HintSearch::State::Searching) << "asked, and answered at once";
    PlayWhile(game, 20.0, [&] { return service.StateOf(level) != HintSearch::State::Searching; });
    ASSERT_EQ(service.StateOf(level), HintSearch::State::Found);
    EXPECT_TRUE(VornGames::InputReader::Instance(game.Engine())) << "the game's level kept its own reader";
    EXPECT_EQ(game.Engine().ActiveBuildIndex(), 8);
    const engine::TouchTimeline hint = service.Hint(level);
    ASSERT_FALSE(hint.Empty());
    for (const engine::TouchEvent& e : hint.Events()) {
        EXPECT_TRUE(e.position.y < 1700.0f || e.position.x < 860.0f) << "only strokes: no pull of the pin at (879, 1720)";
    }
    EXPECT_TRUE(service.Hint({4, "level_004"}).Empty()) << "another level has no answer";
    EXPECT_EQ(service.StateOf({4, "level_004"}), HintSearch::State::None);
}

TEST(HintService, ALevelItCannotSearchIsNothingFound) {
    HintService service(kAssets, {}, 1.0);
    for (const HintLevel level : {HintLevel{-1, "from_nowhere"}, HintLevel{99, "level_099"}}) {
        service.Request(level);
        for (int i = 0; i < 500 && service.StateOf(level) == HintSearch::State::Searching; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(service.StateOf(level), HintSearch::State::NothingFound) << level.sceneName;
        EXPECT_TRUE(service.Hint(level).Empty());
    }
}

TEST(HintService, ANewRequestTakesOverAndLeavingEndsTheSearch) {
    auto service = std::make_unique<HintService>(kAssets, std::filesystem::path{}, 30.0);
    service->Request({9, "level_009"});
    service->Request({3, "level_003"});
    EXPECT_EQ(service->StateOf({3, "level_003"}), HintSearch::State::Searching);
    EXPECT_NE(service->StateOf({9, "level_009"}), HintSearch::State::Found);
    service.reset();  // the game quits mid-search: the search ends after its current try
}

// The whole way, as a player meets it: a level opened from a file (no recorded
// solution), the ? pressed, frames played until the ghost shows the found stroke.
TEST(HintService, TheButtonOfALevelFromAFileShowsTheSolversStroke) {
    testsupport::TempFolder dir{"brimful-hint"};
    const std::filesystem::path file = dir / "my_level.json";
    std::filesystem::copy_file(kAssets / "scenes" / "level_003.json", file);
    gametest::GameHarness game;
    auto& service = game.Engine().AddSubsystem<HintService>(kAssets, file, 3.0);
    game.Engine().GetPrefs().SetInt("Scene", -1);  // the level to open is this one, as --level stores it
    ASSERT_TRUE(game.Load(file));
    game.RunFrames(2);
    auto* button = game.Engine().FindObjectOfType<VornGames::UIHintButton>();
    ASSERT_NE(button, nullptr);
    button->ShowHint();
    EXPECT_TRUE(button->Waiting());
    const HintLevel level{game.Engine().ActiveBuildIndex(), "my_level"};
    EXPECT_EQ(service.StateOf(level), HintSearch::State::Searching);
    PlayWhile(game, 20.0, [&] { return !button->Waiting(); });
    ASSERT_EQ(service.StateOf(level), HintSearch::State::Found);
    ASSERT_TRUE(button->Ghost()) << "the ghost shows the first stroke found";
    const auto* line = button->Ghost()->GetComponent<engine::LineRenderer>();
    EXPECT_GE(line->GetPositionCount(), 2);
}

}  // namespace
