// What the analytics and social services are told as levels start and end.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/services/Social.h"
#include "game/framework/EventManager.h"
#include "game/framework/SDKManager.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

using engine::Analytics;
using engine::ProgressionStatus;

namespace {

std::filesystem::path Fixture(const char* name) {
    return gametest::FixturePath(std::string("game/framework/fixtures/") + name + ".json");
}

TEST(SDKManager, ProgressionNamesPadTheLevelToThreeDigits) {
    // Three digits is a minimum width: 1 and 7 are filled with zeros, and 1000 keeps all four
    // digits without being cut.
    EXPECT_EQ(SDKManager::ProgressionName(1), "Level_001");
    EXPECT_EQ(SDKManager::ProgressionName(7), "Level_007");
    EXPECT_EQ(SDKManager::ProgressionName(1000), "Level_1000");
    EXPECT_EQ(SDKManager::ProgressionName(1234), "Level_1234");
}

TEST(SDKManager, ALevelStartIsSentWithTheCounterAndEverySceneEndIsAFailure) {
    gametest::GameHarness game;
    engine::LogCapture log;
    ASSERT_TRUE(game.Load(Fixture("sdk_level")));
    game.RunFrames(1);  // the role loader announces the level on its first frame
    // A reference to the engine's live service, so the entry added by the scene end below shows up
    // without fetching it again.
    const Analytics& analytics = Analytics::Of(game.Engine());
    ASSERT_EQ(analytics.Progressions().size(), 1u);
    EXPECT_EQ(analytics.Progressions()[0].status, ProgressionStatus::Start);
    EXPECT_EQ(analytics.Progressions()[0].progression, "Level_001");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Event Debug Level Start Level_001"), 1);
    EXPECT_EQ(analytics.InitializeCount(), 0);  // only the logo scene starts analytics

    // No win was raised before this, and the scene end is sent as Fail under the same level name
    // as the start.
    EventManager::SceneEndEvent(game.Engine());
    ASSERT_EQ(analytics.Progressions().size(), 2u);
    EXPECT_EQ(analytics.Progressions()[1].status, ProgressionStatus::Fail);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Event Debug Level Fail Level_001"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Event Debug Level Win"), 0);
}

TEST(SDKManager, ASceneEndWithoutAGameManagerIsReportedAsAFailedLevel) {
    gametest::GameHarness game;
    // Stored before the load, so both the start and the end of the level are named from 12, padded
    // to Level_012.
    game.Engine().GetPrefs().SetInt("CurrentLevel", 12);
    ASSERT_TRUE(game.Load(Fixture("sdk_no_game_manager")));
    game.RunFrames(1);
    EventManager::SceneEndEvent(game.Engine());
    // Copied here, after the scene end, so it holds both entries: the start at 0 and the failure
    // at 1. A copy made earlier would miss the second.
    const auto progressions = Analytics::Of(game.Engine()).Progressions();
    ASSERT_EQ(progressions.size(), 2u);
    EXPECT_EQ(progressions[1].status, ProgressionStatus::Fail);
    EXPECT_EQ(progressions[1].progression, "Level_012");
}

TEST(SDKManager, TheLogoSceneStartsAnalyticsWithTheBuildVersion) {
    gametest::GameHarness game;
    ASSERT_TRUE(game.Load(Fixture("sdk_logo")));
    game.RunFrames(1);
    const Analytics& analytics = Analytics::Of(game.Engine());
    EXPECT_EQ(analytics.BuildVersion(), "1.6");
    EXPECT_EQ(analytics.InitializeCount(), 2);  // once more on every platform but iOS
    // The logo scene is not a level, so opening it must not send a level start.
    EXPECT_TRUE(analytics.Progressions().empty());
}

TEST(SDKManager, TheSocialServiceStartsOnceAndEachLaterSDKManagerActivatesTheApp) {
    gametest::GameHarness game;
    ASSERT_TRUE(game.Load(Fixture("sdk_logo")));
    // The service belongs to the engine and not to the scene, so this reference and its counts
    // carry on through the two loads below.
    const engine::Social& social = engine::Social::Of(game.Engine());
    EXPECT_EQ(social.InitializeCount(), 1);
    EXPECT_EQ(social.ActivationCount(), 1);  // from the completion callback
    ASSERT_TRUE(game.Load(Fixture("sdk_level")));
    ASSERT_TRUE(game.Load(Fixture("sdk_level")));
    EXPECT_EQ(social.InitializeCount(), 1);
    // One activation from the first start plus one for each of the two later scenes: 1 + 2 = 3,
    // with the start itself not repeated.
    EXPECT_EQ(social.ActivationCount(), 3);
}

TEST(SDKManager, TheSocialScreensStopGameTimeWhileTheyCoverIt) {
    gametest::GameHarness game;
    ASSERT_TRUE(game.Load(Fixture("sdk_level")));
    engine::Social& social = engine::Social::Of(game.Engine());
    // The service reports its screens opening and closing, and the game answers by setting the
    // time scale to 0 and back to 1. No frame is run in between, so the change has to be
    // immediate.
    social.ShowOwnScreens(true);
    EXPECT_EQ(game.Engine().GetTime().timeScale, 0.0f);
    social.ShowOwnScreens(false);
    EXPECT_EQ(game.Engine().GetTime().timeScale, 1.0f);
}

TEST(SDKManager, AFailedSocialStartIsLoggedAndTheGameRunsOn) {
    gametest::GameHarness game;
    // Has to come before the load, because the social start is attempted while the scene loads.
    // The log capture is placed before it for the same reason.
    engine::Social::Of(game.Engine()).SetOffline(true);
    engine::LogCapture log;
    ASSERT_TRUE(game.Load(Fixture("sdk_level")));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Failed to Initialize the social SDK"), 1);
    // Activation follows a successful start, so a failed one must leave the count at 0.
    EXPECT_EQ(engine::Social::Of(game.Engine()).ActivationCount(), 0);
    game.RunFrames(2);
    // The level start still reaches analytics, so the two services do not depend on each other.
    EXPECT_EQ(Analytics::Of(game.Engine()).Progressions().size(), 1u);
}

}  // namespace
