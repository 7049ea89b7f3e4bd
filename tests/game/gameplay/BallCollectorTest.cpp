// Cups: each ball of the cup's liquid is counted and announced once, the labels
// show the cup's count and the level-wide target, and other liquids are wiped out.

#include "tests/game/gameplay/GameplayScene.h"

#include "engine/render/TextLabel.h"
#include "engine/ui/RectTransform.h"
#include "game/gameplay/BallCollector.h"
#include "game/utils/ObjectPoolByTemplate.h"

#include <gtest/gtest.h>

using gametest::BallAt;
using gametest::GameHarness;
using VornGames::BallCollector;

namespace {

// Builds one scene entry from the Cup template and overrides the liquid it accepts. The doubled
// braces become single ones in the JSON.
std::string CupAt(const std::string& name, const std::string& liquid, float x, float y) {
    return fmt::format(R"({{"template": "Cup", "name": "{}", "position": [{}, {}],
        "overrides": {{"": {{"BallCollector": {{"LiquidTypeAccept": "{}"}}}}}}}})",
                       name, x, y, liquid);
}

// With two balls in the level the star thresholds are 1, 2 and 2, which is what the targets on the
// cup labels are compared with.
const std::string kJudge =
    R"({"name": "Judge", "components": [{"type": "LevelCompletionSuccessManager",
        "firstStarPercentage": 50, "secondStarPercentage": 100, "thirdStarPercentage": 100}]})";

// The path must lead to an object with a text label, because neither lookup is checked for null.
std::string Label(GameHarness& game, const std::string& path) {
    return game.Engine().Find(path)->GetComponent<engine::TextLabel>()->GetText();
}

class CupTest : public ::testing::Test {
protected:
    // Counts the announcements of the cup "Cup".
    void Listen() { cup().OnBallEnteredCollector().Subscribe(this, &CupTest::Announced); }
    void Announced(VornGames::Ball2D&) { ++announced; }
    // Looks the cup up by name on each call, so a test must first load a scene that contains an
    // object called "Cup".
    BallCollector& cup() { return *game.Engine().Find("Cup")->GetComponent<BallCollector>(); }
    // The boil effect's template also serves as the key under which the pool counts its spawned
    // copies.
    engine::GameObject& Boil() { return game.Engine().LoadTemplate("WaterBoil"); }

    GameHarness game;
    int announced = 0;
};

TEST_F(CupTest, CountsABallOnceEvenWhenItFallsInAgain) {
    // The first ball starts straight above the cup and falls in. The second is three units to the
    // side and misses it, but still belongs to the level's total.
    ASSERT_TRUE(gametest::LoadScene(game, kJudge + "," + CupAt("Cup", "Water", 0, -3) + "," +
                                              BallAt("W1", "Water", 0, 0) + "," + BallAt("W2", "Water", 3, 5)));
    Listen();
    game.RunFrames(1);
    // This counts the balls of the cup's liquid in the level, not those collected, so the one that
    // will miss is included.
    EXPECT_EQ(cup().BallCount(), 2);
    EXPECT_EQ(Label(game, "Cup/CountDisplay/Collected"), "0");
    EXPECT_EQ(Label(game, "Cup/CountDisplay/Total"), "/1");  // the first star: 50 % of 2

    game.RunFrames(90);
    EXPECT_EQ(cup().CollectedBallCount(), 1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Label(game, "Cup/CountDisplay/Collected"), "1");
    EXPECT_EQ(Label(game, "Cup/CountDisplay/Total"), "/2");  // the second star's amount next

    // Lifted out and dropped in again: not counted twice.
    gametest::BallNamed(game, "W1")->GetTransform().SetPosition({0, 0, 0});
    game.RunFrames(90);
    EXPECT_EQ(cup().CollectedBallCount(), 1);
    EXPECT_EQ(announced, 1);
}

TEST_F(CupTest, TheCollectedLabelShakesOnACountAndComesBack) {
    ASSERT_TRUE(gametest::LoadScene(game, CupAt("Cup", "Water", 0, -3) + "," + BallAt("W1", "Water", 0, 0)));
    // The shake moves the label's anchored position, which only a RectTransform has, hence the
    // cast and the null check.
    auto* rect = dynamic_cast<engine::RectTransform*>(&game.Engine().Find("Cup/CountDisplay/Collected")->GetTransform());
    ASSERT_NE(rect, nullptr);
    const engine::Vec2 rest = rect->GetAnchoredPosition();
    game.RunFrames(30);  // the shake the first frame's "0" starts is over
    bool moved = false;
    // Steps one frame at a time and stops at the first offset seen. The shake is short, and a
    // single look after a fixed wait could come when the label is already back at rest.
    for (int frame = 0; frame < 90 && !moved; ++frame) {
        game.RunFrames(1);
        const engine::Vec2 now = rect->GetAnchoredPosition();
        moved = now.x != rest.x || now.y != rest.y;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(cup().CollectedBallCount(), 1);
    // Thirty frames are 0.5 s, longer than the shake, so the label has to be back at exactly its
    // starting position.
    game.RunFrames(30);  // 0.35 s of shake
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().x, rest.x);
    EXPECT_FLOAT_EQ(rect->GetAnchoredPosition().y, rest.y);
}

TEST_F(CupTest, WipesOutOtherLiquidsWithTheEffectAndCountsNothing) {
    // The lava ball starts at the cup's own position, so it is noticed within a few frames without
    // a fall.
    ASSERT_TRUE(gametest::LoadScene(game, CupAt("Cup", "Water", 0, -3) + "," + BallAt("L", "Lava", 0, -3)));
    Listen();
    // The wait before a ball is wiped out runs as a routine. A count above this baseline therefore
    // marks the frame in which the ball was noticed.
    const std::size_t idle = game.Engine().GetRoutines().RunningCount();
    int entered = -1;
    for (int frame = 1; frame <= 10 && entered < 0; ++frame) {
        game.RunFrames(1);
        if (game.Engine().GetRoutines().RunningCount() > idle) entered = frame;
    }
    ASSERT_GT(entered, 0);
    // A quarter of a second is 15 frames at 60 frames a second, and one more lets the routine
    // resume and remove the ball.
    game.RunFrames(16);  // 0.25 s and the frame the wait ends in
    EXPECT_EQ(gametest::BallNamed(game, "L"), nullptr);
    EXPECT_EQ(VornGames::ObjectPoolByTemplate::CountSpawned(Boil()), 1);
    EXPECT_EQ(cup().CollectedBallCount(), 0);
    EXPECT_EQ(announced, 0);
}

TEST_F(CupTest, ABallDestroyedDuringTheWaitIsSkipped) {
    ASSERT_TRUE(gametest::LoadScene(game, CupAt("Cup", "Water", 0, -3) + "," + BallAt("L", "Lava", 0, -3)));
    const std::size_t idle = game.Engine().GetRoutines().RunningCount();
    for (int frame = 0; frame < 10 && game.Engine().GetRoutines().RunningCount() == idle; ++frame) game.RunFrames(1);
    ASSERT_GT(game.Engine().GetRoutines().RunningCount(), idle);
    // The ball goes while the routine is still waiting, so the routine wakes up with nothing left
    // to wipe out.
    game.Engine().Destroy(game.Engine().Find("L"));
    game.RunFrames(20);
    // Back at the baseline, the routine has ended by itself; no effect was spawned for the ball
    // that had gone.
    EXPECT_EQ(game.Engine().GetRoutines().RunningCount(), idle);
    EXPECT_EQ(VornGames::ObjectPoolByTemplate::CountSpawned(Boil()), 0);
}

TEST_F(CupTest, ACupWithoutBallsOfItsLiquidShowsZero) {
    // The level has one ball, and it is water. The acid cup therefore has none of its own, yet its
    // target still comes from the whole level: half of one ball is 0.5, and the label shows 1.
    ASSERT_TRUE(gametest::LoadScene(game, kJudge + "," + CupAt("Cup", "Acid", 0, -3) + "," +
                                              CupAt("Other", "Water", 3, -3) + "," + BallAt("W", "Water", 3, 0)));
    game.RunFrames(2);
    EXPECT_EQ(cup().BallCount(), 0);
    EXPECT_EQ(Label(game, "Cup/CountDisplay/Collected"), "0");
    // Every cup shows the same level-wide target.
    EXPECT_EQ(Label(game, "Cup/CountDisplay/Total"), "/1");
    EXPECT_EQ(Label(game, "Other/CountDisplay/Total"), "/1");
}

}  // namespace
