/*
 * Exercises how scenes follow one another: logo to loading to the level picked by a stored
 * counter, and from a level onwards when its end is announced. The fixture swaps in a build list
 * made of small JSON scenes, so a scene's position in that list is the build index the tests
 * expect. Control goes from a preference value or a scene-end event through SceneSystem to the
 * engine's active build index, which is read after stepping frames. Loads asked for during play
 * show up in a later frame, so a RunFrames call separates each request from its check.
 */
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"
#include "game/framework/EventManager.h"
#include "game/framework/PreferenceManager.h"
#include "game/framework/SceneSystem.h"
#include "game/framework/TestSceneLoader.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// The listener is a plain function and needs a namespace-level counter. It keeps its value from
// one test to the next, so a test that reads it has to set it to 0 first.
int sceneStarts = 0;
void CountSceneStart() { ++sceneStarts; }

// A build of fixture scenes under tests/game/framework/fixtures.
class RoleLoader : public testing::Test {
protected:
    gametest::GameHarness game;
    engine::Engine& e = game.Engine();

    RoleLoader() { EventManager::OnSceneStart(e).Subscribe(&CountSceneStart); }
    // The destructor body runs before the harness member is destroyed, so the engine reference is
    // still valid here.
    ~RoleLoader() override { EventManager::OnSceneStart(e).Unsubscribe(&CountSceneStart); }

    // The order of the names gives the build indices, and one fixture may stand at several
    // indices.
    void UseBuild(const std::vector<std::string>& fixtures) {
        auto& loader = *e.GetSubsystem<engine::data::DataLoader>();
        std::vector<engine::SceneEntry> build;
        for (const std::string& f : fixtures) {
            build.push_back(loader.SceneFileOutside(gametest::FixturePath("game/framework/fixtures/" + f + ".json")));
        }
        e.SetBuildList(std::move(build));
    }
    // Logo, loading and five levels whose role is `level`.
    void UseGameBuild(const std::string& level = "flow_game") {
        // Index 0 is the logo, 1 the loading scene and 2 to 6 the levels, so the level count is
        // the seven scenes less two.
        UseBuild({"flow_logo", "flow_loading", level, level, level, level, level});
    }
    // Frames until the active scene is `index`; -1 when it never came within `limit`.
    int FramesUntilScene(int index, int limit = 300) {
        // The frame is run before the check, so the result counts the frame in which the scene
        // became active and is at least 1.
        for (int frames = 1; frames <= limit; ++frames) {
            game.RunFrames(1);
            if (e.ActiveBuildIndex() == index) return frames;
        }
        return -1;
    }
};

TEST(RoleLoaderChoice, LevelsCycleThroughTheLevelScenesFromTwo) {
    struct Case { int level, scenes, index; };
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // The expected index is 2 + (level - 1) mod (scenes - 2), with the remainder made
    // non-negative. Level 8 of 7 scenes gives 7 mod 5 = 2, so index 4; level 0 gives -1, which
    // wraps to 4, so index 6. The smallest int is widened to long long because subtracting 1 would
    // overflow: its remainder is -4, plus 5 is 1, so index 3.
    for (const Case c : {Case{1, 7, 2}, Case{5, 7, 6}, Case{6, 7, 2}, Case{8, 7, 4}, Case{1, 3, 2}, Case{9, 3, 2},
                         Case{0, 7, 6}, Case{-1, 7, 5}, Case{kMin, 7, 2 + static_cast<int>((static_cast<long long>(kMin) - 1) % 5 + 5)},
                         Case{kMax, 7, 2 + static_cast<int>((static_cast<long long>(kMax) - 1) % 5)}}) {
        EXPECT_EQ(SceneSystem::LevelScene(c.level, c.scenes), c.index) << "level " << c.level << " of " << c.scenes;
    }
    EXPECT_EQ(SceneSystem::LevelScene(1, 2), std::nullopt) << "no level scene: no division by zero";
    EXPECT_EQ(SceneSystem::LevelScene(1, 0), std::nullopt);
}

TEST_F(RoleLoader, LogoWaitsASecondThenLoadingLoadsTheCounterLevelAsynchronously) {
    UseGameBuild();
    e.GetPrefs().SetInt("CurrentLevel", 8);
    sceneStarts = 0;
    ASSERT_TRUE(e.LoadSceneNow(0));
    // The wait starts on the logo's first frame and counts the 60 frames after it.
    EXPECT_EQ(FramesUntilScene(1), 61) << "1 s after the logo's first frame";

    std::vector<float> progress;
    int frames = 0;
    while (e.ActiveBuildIndex() == 1 && frames < 120) {
        game.RunFrames(1);
        ++frames;
        // The step above may already have left the loading scene, so its index is checked again
        // before a progress value is taken.
        if (e.ActiveBuildIndex() == 1 && SceneSystem::Instance(e)) progress.push_back(SceneSystem::Instance(e)->LoadingProgress());
    }
    EXPECT_EQ(e.ActiveBuildIndex(), 4) << "level 8 of five level scenes";
    // Half a second is 30 frames at 60 frames a second, and the load itself adds at least two.
    EXPECT_GE(frames, 30 + 2) << "0.5 s, then a load over at least two frames";
    ASSERT_FALSE(progress.empty());
    for (const float p : progress) EXPECT_LT(p, 1.0f) << "the loading scene never shows a finished load";
    // The level is active by now but has not run a frame, so nothing may have been announced yet.
    EXPECT_EQ(sceneStarts, 0);
    game.RunFrames(1);
    EXPECT_EQ(sceneStarts, 1) << "the level announces its start on its first frame";
}

TEST_F(RoleLoader, TheSceneEndLoadsTheCounterLevelAtOnceOrThroughTheInterstitialLoad) {
    UseGameBuild();
    ASSERT_TRUE(e.LoadSceneNow(2));
    game.RunFrames(1);
    // Counter 2 leads to index 2 + (2 - 1) = 3, which differs from the active scene 2, so the load
    // is visible.
    PreferenceManager::Instance(e)->SetCurrentLevel(2);
    EventManager::SceneEndEvent(e);
    game.RunFrames(1);
    EXPECT_EQ(e.ActiveBuildIndex(), 3);

    // The same engine keeps its preferences, so the counter is still 2 and the target is again
    // index 3.
    UseGameBuild("flow_interstitial");
    ASSERT_TRUE(e.LoadSceneNow(2));
    game.RunFrames(1);
    EventManager::SceneEndEvent(e);
    EXPECT_GE(FramesUntilScene(3), 30 + 2) << "0.5 s, then the asynchronous load";
}

TEST_F(RoleLoader, EveryLoaderListensToTheSceneEndAndOneWithoutARoleDoesNothingElse) {
    // Four scenes leave two level scenes, 2 and 3, and counter 2 picks the second of them.
    UseBuild({"flow_none", "flow_none", "flow_none", "flow_none"});
    e.GetPrefs().SetInt("CurrentLevel", 2);
    ASSERT_TRUE(e.LoadSceneNow(0));
    // Ninety frames outlast both the logo's 60 and the loading scene's 30, so a timer started by
    // mistake would show as a scene change.
    game.RunFrames(90);
    EXPECT_EQ(e.ActiveBuildIndex(), 0);
    EventManager::SceneEndEvent(e);
    game.RunFrames(1);
    EXPECT_EQ(e.ActiveBuildIndex(), 3);
}

TEST_F(RoleLoader, ASingleSceneGameAlwaysLoadsTheFirstLevel) {
    UseGameBuild("flow_single");
    ASSERT_TRUE(e.LoadSceneNow(4));
    game.RunFrames(1);
    // Counters 3 and 7 would pick indices 4 and 3 in a cycling game, so landing on 2 shows that
    // the counter is ignored. The instance is fetched anew in each round because the load replaces
    // the scene it lives in.
    for (const int level : {1, 3, 7}) {
        PreferenceManager::Instance(e)->SetCurrentLevel(level);
        SceneSystem::Instance(e)->RestartGame();
        game.RunFrames(1);
        EXPECT_EQ(e.ActiveBuildIndex(), 2) << level;
    }
}

TEST_F(RoleLoader, ABuildWithoutALevelSceneLogsAndLoadsNothing) {
    // With two scenes in the build there is no index 2, so the level lookup has no answer whatever
    // the counter holds.
    UseBuild({"flow_game", "flow_loading"});
    ASSERT_TRUE(e.LoadSceneNow(1));
    engine::LogCapture log;
    game.RunFrames(60);
    EXPECT_EQ(e.ActiveBuildIndex(), 1);
    // Sixty frames go well past the 30-frame wait, so a count of one also shows that the failed
    // load is not tried again each frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no level scene"), 1);
    EventManager::SceneEndEvent(e);
    game.RunFrames(1);
    EXPECT_EQ(e.ActiveBuildIndex(), 1);
}

TEST_F(RoleLoader, TheLevelCounterCountsUpAndStopsAtTheLargestInteger) {
    UseGameBuild();
    ASSERT_TRUE(e.LoadSceneNow(2));
    PreferenceManager& prefs = *PreferenceManager::Instance(e);
    EXPECT_EQ(prefs.CurrentLevel(), 1) << "nothing stored";
    prefs.AdvanceCurrentLevel();
    EXPECT_EQ(e.GetPrefs().GetInt("CurrentLevel"), 2);
    prefs.SetCurrentLevel(std::numeric_limits<int>::max());
    prefs.AdvanceCurrentLevel();
    EXPECT_EQ(prefs.CurrentLevel(), std::numeric_limits<int>::max());
    EventManager::SceneEndEvent(e);
    game.RunFrames(1);
    // The largest int gives 2147483646 mod 5 = 1, hence index 3, so the capped counter still leads
    // to a level.
    EXPECT_EQ(e.ActiveBuildIndex(), SceneSystem::LevelScene(std::numeric_limits<int>::max(), 7));
}

TEST_F(RoleLoader, TheFirstLoaderOfAScenesIsTheInstanceUntilItsSceneGoes) {
    UseGameBuild();
    ASSERT_TRUE(e.LoadSceneNow(2));
    // Handles are used instead of pointers because they can be tested after the scene change
    // destroys their targets.
    engine::Handle<SceneSystem> first = SceneSystem::Instance(e);
    engine::Handle<PreferenceManager> prefs = PreferenceManager::Instance(e);
    ASSERT_TRUE(first);
    e.CreateObject("Second").AddComponent<SceneSystem>();
    e.CreateObject("SecondPrefs").AddComponent<PreferenceManager>();
    EXPECT_EQ(SceneSystem::Instance(e), first);
    EXPECT_EQ(PreferenceManager::Instance(e), prefs);
    e.LoadScene(3);
    game.RunFrames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(SceneSystem::Instance(e));
    EXPECT_EQ(SceneSystem::Instance(e)->GetGameObject().GetScene().GetBuildIndex(), 3);
}

TEST_F(RoleLoader, TheTestLoaderStepsByIndexAndStaysOnTheLastScene) {
    UseBuild({"flow_test_loader", "flow_test_loader", "flow_no_button"});
    ASSERT_TRUE(e.LoadSceneNow(0));
    game.RunFrames(1);
    auto tapNext = [this] {
        // A tap needs a Began and an Ended at the same point; the frames run afterwards let the
        // requested load take effect.
        game.Play(R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 540, "y": 1170}]},
                                 {"frame": 1, "touches": [{"id": 0, "phase": "Ended", "x": 540, "y": 1170}]}]})");
        game.RunFrames(3);
    };
    tapNext();
    EXPECT_EQ(e.ActiveBuildIndex(), 1);
    tapNext();
    EXPECT_EQ(e.ActiveBuildIndex(), 2) << "a scene without a next button has no listener and no failure";

    engine::LogCapture log;
    // The active index is 2 and the build has three scenes, so the next index, 3, does not exist.
    TestSceneLoader::Instance(e)->LoadNextScene();
    game.RunFrames(1);
    EXPECT_EQ(e.ActiveBuildIndex(), 2) << "past the last scene the engine keeps the scene";
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "not in the build"), 1);
}

}  // namespace
