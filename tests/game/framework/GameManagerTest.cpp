/*
 * Loads a scene holding two level managers and checks which one survives, what both set up on the
 * engine, and which one reacts to win and lose events. Loading alone makes the first the instance;
 * a frame is then run before the second is expected to be gone. Loading the same scene again
 * stands for the next level, where a new manager must take the place of the old one.
 */
#include "engine/tween/Tweens.h"
#include "game/framework/EventManager.h"
#include "game/framework/GameManager.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

using VornGames::GameManager;

namespace {

class LevelCoordinator : public testing::Test {
protected:
    gametest::GameHarness game;
    // Bound to the engine inside game, so it has to stay declared after it: members are
    // initialised in declaration order.
    engine::Engine& e = game.Engine();

    bool LoadFixture() { return game.Load(gametest::FixturePath("game/framework/fixtures/two_game_managers.json")); }
};

TEST_F(LevelCoordinator, TheFirstOfTwoStaysTheSecondRemovesItselfAndBothSetTheFrameRateAndPool) {
    // Set to another value first, so the 60 read below must have been written during the load.
    e.GetTime().targetFrameRate = -1;
    ASSERT_TRUE(LoadFixture());
    ASSERT_TRUE(GameManager::Instance(e));
    EXPECT_EQ(GameManager::Instance(e)->GetGameObject().GetName(), "First");
    EXPECT_EQ(e.GetTime().targetFrameRate, 60);
    EXPECT_GE(engine::Tweens::Of(e).PoolSize(), 1050u) << "1000 tweens and 50 sequences";
    game.RunFrames(1);
    EXPECT_EQ(e.Find("Second"), nullptr);
    EXPECT_EQ(e.FindObjectsOfType<GameManager>().size(), 1u);
}

TEST_F(LevelCoordinator, TheNextLevelsManagerTakesOverAndOnlyTheLiveOneHearsTheHub) {
    ASSERT_TRUE(LoadFixture());
    // A handle turns false once its component is destroyed, which the check after the second load
    // needs; a raw pointer would dangle there.
    engine::Handle<GameManager> first = GameManager::Instance(e);
    EventManager::WinEvent(e);
    EXPECT_TRUE(first->DidWin());
    EventManager::LoseEvent(e);
    // A loss after a win clears the flag, so the last event raised decides.
    EXPECT_FALSE(first->DidWin());

    ASSERT_TRUE(LoadFixture());
    EXPECT_FALSE(first) << "the previous level's manager went with its scene";
    ASSERT_TRUE(GameManager::Instance(e));
    EventManager::WinEvent(e);
    EXPECT_TRUE(GameManager::Instance(e)->DidWin());
    EXPECT_EQ(EventManager::OnWin(e).HandlerCount(), 1u) << "the old one and the removed copy do not listen";
    EventManager::LoseEvent(e);
}

}  // namespace
