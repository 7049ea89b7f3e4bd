// The gravity button flips every living ball and cross-fades its icon.

#include "tests/game/gameplay/GameplayScene.h"

#include "engine/ui/Image.h"
#include "game/gameplay/GravityChanger.h"

#include <gtest/gtest.h>

using gametest::BallAt;
using gametest::GameHarness;
using VornGames::GravityChanger;

namespace {

// Builds a canvas button with a child icon plus three balls, then flips gravity by calling the
// component directly and advancing the game frame by frame at 60 frames a second. The fixture
// loads this scene anew for every test and finds its objects by name on each access, so a helper
// must not be used once its object is gone. Gravity scales are checked right after the press,
// before another frame runs, while the icon's fade is followed over later frames.
const std::string kButton = R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "GravityButton", "components": [{"type": "RectTransform", "sizeDelta": [160, 160]},
      {"type": "GravityChanger", "gravityRt": "Canvas/GravityButton",
       "gravityOnSp": {"shape": "GravityDown"}, "gravityOffSp": {"shape": "GravityUp"}}],
     "children": [{"name": "GravityIcon", "components": [{"type": "RectTransform", "sizeDelta": [120, 120]},
       {"type": "Image", "sprite": {"shape": "GravityDown"}}]}]}]})";

class GravityTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed load ends SetUp with a fatal failure, and gtest then skips the test body, so
        // the lookups below do not run on a scene that did not load.
        ASSERT_TRUE(gametest::LoadScene(
            game, kButton + "," + BallAt("A", "Water", -1, 0) + "," + BallAt("B", "Lava", 1, 0) + "," +
                      R"({"template": "WaterBall", "name": "Still", "position": [3, 0],
                          "overrides": {"": {"Rigidbody2D": {"gravityScale": 0}}}})"));
        game.RunFrames(1);
    }
    GravityChanger& changer() { return *game.Engine().Find("GravityButton")->GetComponent<GravityChanger>(); }
    engine::Image& icon() { return *game.Engine().Find("GravityIcon")->GetComponent<engine::Image>(); }
    float Scale(const char* ball) { return gametest::BallNamed(game, ball)->Rb().GetGravityScale(); }

    GameHarness game;
};

TEST_F(GravityTest, APressFlipsEveryBallAndCrossFadesTheIcon) {
    changer().ChangeGravity();
    EXPECT_FLOAT_EQ(Scale("A"), -1.0f);
    EXPECT_FLOAT_EQ(Scale("B"), -1.0f);
    // The flip negates the ball's own scale instead of setting -1: a ball that floats at 0 stays
    // at 0.
    EXPECT_FLOAT_EQ(Scale("Still"), 0.0f);
    EXPECT_EQ(changer().CurrentGravity(), GravityChanger::Gravity::Off);
    game.RunFrames(6);  // 0.1 s: fading out, the old picture
    EXPECT_LT(icon().GetAlpha(), 1.0f);
    EXPECT_EQ(icon().GetSprite()->shape, engine::SpriteShape::GravityDown);
    game.RunFrames(4);  // past 0.15 s: the new picture
    EXPECT_EQ(icon().GetSprite()->shape, engine::SpriteShape::GravityUp);
    // 6 + 4 + 15 frames make 25, about 0.417 s after the press.
    game.RunFrames(15);  // past 0.4 s: faded back in
    EXPECT_FLOAT_EQ(icon().GetAlpha(), 1.0f);
    // The balls now fall upwards.
    EXPECT_GT(gametest::BallNamed(game, "A")->Rb().GetVelocity().y, 0.0f);
}

TEST_F(GravityTest, TwoQuickPressesFlipBackAndEndOnTheOnIcon) {
    changer().ChangeGravity();
    // Two frames are about 0.03 s, so the second press arrives while the first fade-out is still
    // running.
    game.RunFrames(2);
    changer().ChangeGravity();
    EXPECT_FLOAT_EQ(Scale("A"), 1.0f);
    EXPECT_FLOAT_EQ(Scale("Still"), 0.0f);
    game.RunFrames(30);
    EXPECT_EQ(changer().CurrentGravity(), GravityChanger::Gravity::On);
    EXPECT_EQ(icon().GetSprite()->shape, engine::SpriteShape::GravityDown);
    EXPECT_FLOAT_EQ(icon().GetAlpha(), 1.0f);
}

TEST_F(GravityTest, ADestroyedBallIsNoLongerTouched) {
    // The handle is taken while the ball still exists; it must read as empty once the destroyed
    // ball has gone.
    engine::Handle<engine::Rigidbody2D> gone(&gametest::BallNamed(game, "A")->Rb());
    game.Engine().Destroy(game.Engine().Find("A"));
    game.RunFrames(1);
    EXPECT_FALSE(gone);
    changer().ChangeGravity();  // must not reach the destroyed body
    EXPECT_FLOAT_EQ(Scale("B"), -1.0f);
}

TEST_F(GravityTest, TheButtonIsAClickActionAndHidesWithABounce) {
    const auto* type = game.Engine().GetTypes().FindComponent("GravityChanger");
    ASSERT_NE(type, nullptr);
    EXPECT_NE(type->FindAction("ChangeGravity"), nullptr);
    changer().HideGravityButton();
    game.RunFrames(20);
    // The button can no longer be found after 20 frames (0.33 s), so changer() must not be called
    // past this point.
    EXPECT_FALSE(game.Engine().Find("GravityButton"));
}

}  // namespace
