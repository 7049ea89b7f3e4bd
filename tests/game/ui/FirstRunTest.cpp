// A new player's first hour, headless: the build started at its logo on an
// empty data folder, the tutorial played at once (nothing covers it), the
// nickname typed over the first leaderboard through the engine's text input,
// then levels 3 to 8 played from their recorded solutions, NEXT pressed after
// each. The window test tests/e2e/window_first_run.sh plays the same path.

#include "tests/support/GameHarness.h"

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/ui/FakeLeaderboard.h"
#include "game/ui/PlayerNicknameSetter.h"

#include <fmt/format.h>

#include <filesystem>
#include <string>

namespace {

using VornGames::LevelCompletionSuccessManager;
using VornGames::PlayerNicknameSetter;

constexpr const char* kTapNext = R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 930, "y": 150}]},
                                                {"frame": 2, "touches": [{"id": 0, "phase": "Ended", "x": 930, "y": 150}]}]})";

class FirstRun : public ::testing::Test {
protected:
    gametest::GameHarness game;

    // Runs frames until `done` holds, at most `limit`; true when it held.
    template <class F>
    bool RunUntil(F done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            game.RunFrames(1);
        }
        return done();
    }
    [[nodiscard]] int Level() const { return const_cast<gametest::GameHarness&>(game).Engine().ActiveBuildIndex(); }
    [[nodiscard]] const LevelCompletionSuccessManager* Stars() {
        return game.Engine().FindObjectOfType<LevelCompletionSuccessManager>();
    }
    [[nodiscard]] bool LeaderboardShown() {
        const auto* board = game.Engine().FindObjectOfType<VornGames::FakeLeaderboard>();
        return board != nullptr;
    }
    // Plays the level's recorded solution until its three stars are in, then presses NEXT.
    void SolveAndPressNext(int buildIndex) {
        SCOPED_TRACE(fmt::format("build index {}", buildIndex));
        ASSERT_EQ(Level(), buildIndex);
        game.PlayFile(std::filesystem::path(BRIMFUL_ASSETS_DIR) / fmt::format("solutions/{:03}.json", buildIndex));
        ASSERT_TRUE(RunUntil([&] { return Stars() && Stars()->isThirdStarEarned; }, 3600));
        game.RunFrames(30);  // the NEXT button has grown in
        game.Play(kTapNext);
        ASSERT_TRUE(RunUntil([&] { return LeaderboardShown(); }, 10));
    }
};

TEST_F(FirstRun, FromTheLogoThroughTheTutorialAndTheNicknameToLevelNine) {
    ASSERT_TRUE(game.LoadBuildIndex(0));
    ASSERT_TRUE(RunUntil([&] { return Level() == 2; }, 600)) << "the logo and the loading scene lead to the tutorial";
    auto& ui = engine::Ui::Of(game.Engine());
    game.RunFrames(30);
    EXPECT_FALSE(PlayerNicknameSetter::AnyAsking(game.Engine())) << "nothing asks before the first stroke";
    EXPECT_EQ(ui.Raycast({540.0f, 1200.0f}), nullptr) << "nothing of the UI covers the tutorial's level";

    SolveAndPressNext(2);
    ASSERT_TRUE(RunUntil([&] { return PlayerNicknameSetter::AnyAsking(game.Engine()); }, 30))
        << "the first leaderboard asks for a nickname";
    game.RunFrames(600);
    EXPECT_EQ(Level(), 2) << "the leaderboard waits for the name";
    ui.QueueText("Tester");
    ui.QueueSubmit();
    game.RunFrames(1);
    EXPECT_FALSE(PlayerNicknameSetter::AnyAsking(game.Engine())) << "return confirmed the name";
    ASSERT_TRUE(RunUntil([&] { return Level() == 3; }, 900)) << "the climb plays and level 3 opens";

    for (int level = 3; level <= 8; ++level) {
        SolveAndPressNext(level);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntil([&] { return Level() == level + 1; }, 900));
        EXPECT_FALSE(PlayerNicknameSetter::AnyAsking(game.Engine())) << "a named player is not asked again";
    }

    const engine::PreferenceStore& prefs = game.Engine().GetPrefs();
    EXPECT_EQ(prefs.GetString("Nickname", "YOU"), "Tester");
    EXPECT_EQ(prefs.GetInt("Scene", 0), 9);
    EXPECT_EQ(prefs.GetInt("LevelNumber", 0), 8) << "one up from 1 for each of the seven levels finished";
    for (int level = 2; level <= 8; ++level)
        EXPECT_EQ(prefs.GetInt(fmt::format("BestStars_{:03}", level), 0), 3) << "level " << level;
    EXPECT_LT(prefs.GetInt("CurrentRank", 1200), 1200) << "the rank rose from the default";
}

}  // namespace
