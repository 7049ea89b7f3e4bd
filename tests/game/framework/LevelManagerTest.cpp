/*
 * Follows the level manager through opening the stored level, moving to the next one, restarting,
 * and bad or extreme stored values. The builds hold empty scenes with a manager in each, and the
 * stored values sit in the engine's preferences, so a test sets them before StartIn to act as an
 * earlier run. Index 0 is the logo scene and index 2 the first level. The manager's calls ask for
 * a load that later frames carry out, so frames are run before the active scene is checked.
 */
#include "FlowBuild.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/framework/LevelManager.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <limits>

using VornGames::LevelManager;

namespace {

class LevelFlow : public testing::Test {
protected:
    gametest::GameHarness game;
    engine::Engine& e = game.Engine();

    // Every scene holds a level manager, as every level does.
    void StartIn(int sceneCount, int startIndex) {
        // Since each scene brings its own manager, a load also tests that the newcomer gives way
        // to the one that persists.
        e.SetBuildList(flowtest::Build(sceneCount, [](engine::GameObject& o, int) { o.AddComponent<LevelManager>(); }));
        ASSERT_TRUE(e.LoadSceneNow(startIndex));
        game.RunFrames(2);  // its first frame, and a load it asked for
    }
    // The default of -1 marks a key that was not stored, as no index or level number here is
    // negative.
    int Stored(std::string_view key) { return e.GetPrefs().GetInt(key, -1); }
};

TEST(LevelManagerWrap, NextIndexWrapsToTheSecondLevel) {
    struct Case { int active, count, next; };
    // With 10 scenes the last index is 9, so 9 wraps to 3, while 8 still goes on to 9. The wrap
    // target is 3 and not 2, as index 2 is the first level.
    for (const Case c : {Case{9, 10, 3}, Case{4, 10, 5}, Case{2, 10, 3}, Case{8, 10, 9}, Case{2, 3, 3}, Case{3, 4, 3}}) {
        EXPECT_EQ(LevelManager::NextLevelIndex(c.active, c.count), c.next) << c.active << " of " << c.count;
    }
}

TEST_F(LevelFlow, FirstRunInTheFirstLevelLoadsNothingAndStoresNothing) {
    StartIn(10, 2);
    EXPECT_EQ(e.ActiveBuildIndex(), 2);
    // The key must stay absent, not merely hold 2: a first run started in a level writes nothing.
    EXPECT_FALSE(e.GetPrefs().HasKey("Scene"));
}

TEST_F(LevelFlow, FirstRunInTheLogoSceneStoresAndOpensTheFirstLevel) {
    StartIn(10, 0);
    EXPECT_EQ(e.ActiveBuildIndex(), 2);
    EXPECT_EQ(Stored("Scene"), 2);
}

TEST_F(LevelFlow, TheStoredLevelOpensOnceAndTheManagerOutlivesIt) {
    // Stored before the run starts, because the manager reads the key on its first frame.
    e.GetPrefs().SetInt("Scene", 6);
    StartIn(10, 0);
    EXPECT_EQ(e.ActiveBuildIndex(), 6);
    engine::Handle<LevelManager> keeper = LevelManager::Instance(e);
    ASSERT_TRUE(keeper);
    EXPECT_TRUE(keeper->GetGameObject().IsPersistent());
    EXPECT_EQ(e.FindObjectsOfType<LevelManager>().size(), 1u) << "level 6's copy removed itself";

    // Changed after that first frame, so the restart has to reload the active level 6 and not go
    // to 8.
    e.GetPrefs().SetInt("Scene", 8);
    keeper->RestartLevel();
    game.RunFrames(3);
    EXPECT_EQ(e.ActiveBuildIndex(), 6) << "the stored level is read on the first frame of the run only";
    EXPECT_EQ(LevelManager::Instance(e), keeper);
}

TEST_F(LevelFlow, NextLevelStoresTheIndexCountsTheLevelAndWrapsPastTheLast) {
    // Matches the starting scene, so start-up leaves index 4 active and the step below is 4 to 5.
    e.GetPrefs().SetInt("Scene", 4);
    StartIn(10, 4);
    LevelManager::Instance(e)->LoadNextLevel();
    game.RunFrames(1);
    EXPECT_EQ(e.ActiveBuildIndex(), 5);
    EXPECT_EQ(Stored("Scene"), 5);
    EXPECT_EQ(Stored("LevelNumber"), 2) << "read with default 1";

    // Jumps straight to the last index without the manager, so the stored level and number don't
    // change here; the next call wraps 9 to 3 and takes the number from 2 to 3.
    e.LoadSceneNow(9);
    LevelManager::Instance(e)->LoadNextLevel();
    game.RunFrames(1);
    EXPECT_EQ(e.ActiveBuildIndex(), 3) << "level 2 is played once only";
    EXPECT_EQ(Stored("Scene"), 3);
    EXPECT_EQ(Stored("LevelNumber"), 3);
}

TEST_F(LevelFlow, LevelNumberStopsAtTheLargestInteger) {
    StartIn(10, 2);
    // One more would overflow a signed int, so the number must stay at its largest value while the
    // next level still loads.
    e.GetPrefs().SetInt("LevelNumber", std::numeric_limits<int>::max());
    LevelManager::Instance(e)->LoadNextLevel();
    game.RunFrames(1);
    EXPECT_EQ(Stored("LevelNumber"), std::numeric_limits<int>::max());
}

TEST_F(LevelFlow, RestartReloadsTheLevelAndKillsItsTweensUncompleted) {
    StartIn(10, 2);
    float value = 0.0f;
    bool completed = false;
    // Runs value from 0 to 1 over one second and is still under way after three frames. The
    // callbacks hold references to locals, so they must not run after this test returns.
    engine::tween::To(e, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f)
        .OnComplete([&completed] { completed = true; });
    game.RunFrames(3);
    engine::Handle<engine::GameObject> before(e.Find("Level"));
    LevelManager::Instance(e)->RestartLevel();
    // Read right after the call, before another frame: the tween has to be dead at once, not when
    // the load happens. If it lived on, the 120 frames would move value and set completed.
    const float atRestart = value;
    game.RunFrames(120);
    EXPECT_EQ(e.ActiveBuildIndex(), 2);
    EXPECT_FALSE(before) << "the level was loaded anew";
    EXPECT_EQ(value, atRestart);
    EXPECT_FALSE(completed);
}

TEST_F(LevelFlow, AStoredIndexOutsideTheBuildIsRefusedAndTheSceneKept) {
    // A build of 5 has indices 0 to 4, so 40 can't be opened. Capturing starts before StartIn
    // because the refusal is logged during start-up.
    e.GetPrefs().SetInt("Scene", 40);
    engine::LogCapture log;
    StartIn(5, 2);
    EXPECT_EQ(e.ActiveBuildIndex(), 2);
    EXPECT_TRUE(e.Find("Level"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not in the build"), 1);
}

}  // namespace
