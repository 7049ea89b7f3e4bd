#include "LevelEndTest.h"

#include "game/framework/GameManager.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/ui/UINextLevelButtonController.h"
#include "game/ui/UIRestartButtonController.h"

using VornGames::GameManager;
using VornGames::LevelCompletionSuccessManager;

namespace {

// The full level end: the level canvas (restart at (150, 150), next at (930, 150))
// and the leaderboard screen. The rank gains 5 + 2 per star from 120.
class Finish : public uitest::LevelEnd {
protected:
    void SetUp() override { StartLevel("level_full.json"); }
    void EarnStars(int count) {
        auto& stars = The<LevelCompletionSuccessManager>();
        stars.isFirstStarEarned = count >= 1;
        stars.isSecondStarEarned = count >= 2;
        stars.isThirdStarEarned = count >= 3;
    }
};

TEST_F(Finish, TheRankMovesByTheStarsAndIsStoredBeforeTheLeaderboardShows) {
    for (const auto& [stars, rank] : {std::pair{1, 113}, std::pair{2, 111}, std::pair{3, 109}}) {
        e.GetPrefs().DeleteKey("CurrentRank");
        StartLevel("level_full.json");
        EarnStars(stars);
        The<GameManager>().LevelFinishedSequence();
        EXPECT_EQ(e.GetPrefs().GetInt("CurrentRank"), rank) << stars << " stars";
        EXPECT_TRUE(Object("Leaderboard").IsActiveSelf());
        The<GameManager>().LevelFinishedSequence();  // a second press of the same frame
        EXPECT_EQ(e.GetPrefs().GetInt("CurrentRank"), rank) << "the sequence runs once";
    }
}

TEST_F(Finish, FromThePressTheNextLevelLoadsOnceAfterTheClimbAndTwoSeconds) {
    EarnStars(1);
    The<VornGames::UINextLevelButtonController>().ToggleScaleTweener();
    game.RunFrames(5);
    engine::Handle<GameManager> level(&The<GameManager>());
    Tap(930.0f, 150.0f);  // the press is the second frame of the tap
    ASSERT_TRUE(level->IsFinishing());
    int frames = 1;
    while (level && frames < 1200) {
        game.RunFrames(1);
        ++frames;
    }
    // The climb: lift 0.3 s, scroll 2 s, rest 0.4 s, drop 0.3 s, shrink 0.3 s; then 2 s.
    // A routine waiting on a tween resumes the frame after it completes: a frame
    // for each of the climb's four tween waits (322 frames today).
    EXPECT_GE(frames, 318) << frames;
    EXPECT_LE(frames, 318 + 6) << frames;
    EXPECT_EQ(e.ActiveBuildIndex(), 3);
    EXPECT_EQ(e.GetPrefs().GetInt("Scene"), 3);
    EXPECT_EQ(e.GetPrefs().GetInt("LevelNumber"), 2);
    EXPECT_EQ(e.GetPrefs().GetInt("CurrentRank"), 113);
    game.RunFrames(600);
    EXPECT_EQ(e.ActiveBuildIndex(), 3) << "loaded once";
}

TEST_F(Finish, TheRestartButtonNeverRollsOnceTheThirdStarIsIn) {
    for (const auto& [stars, rolls] : {std::pair{3, false}, std::pair{2, true}, std::pair{1, true}}) {
        StartLevel("level_full.json");
        EarnStars(stars);
        auto& restart = The<VornGames::UIRestartButtonController>();
        restart.Roll();
        EXPECT_EQ(restart.IsRolling(), rolls) << stars << " stars";
        game.RunFrames(20);
        EXPECT_EQ(Object("LevelCanvas/Restart").GetTransform().GetEulerAngles().z != 0.0f, rolls);
    }
}

}  // namespace
