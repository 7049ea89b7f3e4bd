// The tutorial level's hand: the drawing lesson, then the pulling lesson, then gone.

#include "DrawingFixture.h"

#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/input/HandFollower.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec2;
using engine::Vec3;
using gametest::GameHarness;
using namespace inputtest;

constexpr float kNear = 1e-3f;
constexpr const char* kFixture = "game/input/fixtures/tutorial.json";

// A stroke low on the surface with `moves` moving frames, from frame 0.
std::vector<Report> LongStroke(int moves, float y = -8.0f) {
    std::vector<Report> touches{{0, "Began", {-3.5f, y}}};
    for (int i = 1; i <= moves; ++i) touches.push_back({i, "Moved", {-3.5f + 0.08f * static_cast<float>(i), y}});
    touches.push_back({moves + 1, "Ended", touches.back().at});
    return touches;
}

class TutorialTest : public testing::Test {
protected:
    void Load(const std::function<void(nlohmann::json&)>& patch = [](nlohmann::json&) {}) {
        ASSERT_TRUE(LoadPatched(game, kFixture, patch));
        game.RunFrames(1);
        counts.Listen(Reader(game.Engine()));
        hand = game.Engine().Find("Hand");
    }
    Vec3 HandAt() const { return hand->GetTransform().GetPosition(); }
    bool PinTouchable() { return game.Engine().Find("Pin")->GetComponent<engine::CircleCollider2D>()->IsEnabled(); }

    GameHarness game;
    EventCounts counts;
    engine::GameObject* hand = nullptr;
};

TEST_F(TutorialTest, TheHandLoopsAlongTheDrawingPathUntilThePlayerDraws) {
    Load();  // one frame: 0.1 along a path 4 long from (-2, 0)
    EXPECT_NEAR(HandAt().x, -1.9f, kNear);
    game.RunFrames(19);  // 2 along
    EXPECT_NEAR(HandAt().x, 0.0f, kNear);
    game.RunFrames(30);  // 5 along: once round and 1 more
    EXPECT_NEAR(HandAt().x, -1.0f, kNear);
    EXPECT_NEAR(HandAt().y, 0.0f, kNear);
    EXPECT_TRUE(hand->GetComponent<engine::SpriteRenderer>()->GetFlipX());
    EXPECT_FALSE(PinTouchable());
}

TEST_F(TutorialTest, BeforeTheDrawingLessonEndsATouchOnThePinDraws) {
    Load();
    game.Play(Stroke({{-3, -6}, {-2.5f, -6}}));
    game.RunFrames(3);
    EXPECT_EQ(counts.pinPulls, 0);
    EXPECT_EQ(counts.sketchBegins, 1);
    EXPECT_NEAR(game.Engine().Find("Pin")->GetTransform().GetPosition().x, -3.0f, kNear);
}

TEST_F(TutorialTest, DrawingLongEnoughSwitchesTheHandToThePullingPathFromItsStart) {
    Load();
    game.Play(Timeline(LongStroke(80)));
    game.RunFrames(73);  // down and 72 moving frames
    EXPECT_FALSE(PinTouchable());
    game.RunFrames(1);  // the 73rd
    EXPECT_EQ(counts.drawLearned, 1);
    EXPECT_TRUE(PinTouchable());
    EXPECT_FALSE(hand->GetComponent<engine::SpriteRenderer>()->GetFlipX());
    game.RunFrames(1);  // 15 units a second from (-3, -6)
    EXPECT_NEAR(HandAt().x, -2.75f, kNear);
    EXPECT_NEAR(HandAt().y, -6.0f, kNear);
    game.RunFrames(10);  // the event keeps coming; the hand keeps its path
    EXPECT_GT(counts.drawLearned, 5);
    EXPECT_NEAR(HandAt().y, -6.0f, kNear);
}

TEST_F(TutorialTest, TouchingThePinEndsTheTutorial) {
    Load();
    game.Play(Timeline(LongStroke(73)));
    game.RunFrames(76);
    ASSERT_TRUE(PinTouchable());
    game.Play(Timeline({{0, "Began", {-3, -6}}, {1, "Moved", {-2, -6}}, {2, "Ended", {-2, -6}}}));
    game.RunFrames(1);
    EXPECT_EQ(counts.pinPulls, 1);
    EXPECT_EQ(game.Engine().Find("Hand"), nullptr);
    EXPECT_EQ(game.Engine().Find("Tutorial"), nullptr);
    game.RunFrames(2);
    EXPECT_NEAR(game.Engine().Find("Pin")->GetTransform().GetPosition().x, -2.0f, kNear) << "the pin is pulled as usual";
}

// The level lets the pin be touched first: the tutorial goes while its drawing
// lesson is still listening, and later drawing must not wake it.
TEST_F(TutorialTest, ARemovedTutorialDoesNotReactToLaterDrawing) {
    Load([](nlohmann::json& scene) {
        ComponentIn(scene, "Pin", "CircleCollider2D")["enabled"] = true;
        ComponentIn(scene, "Tutorial", "TutorialManager")["boltCollider"] = "Spare";
    });
    game.Play(Timeline({{0, "Began", {-3, -6}}, {1, "Ended", {-3, -6}}}));
    game.RunFrames(3);
    EXPECT_EQ(game.Engine().Find("Tutorial"), nullptr);
    game.Play(Timeline(LongStroke(80)));
    game.RunFrames(83);
    EXPECT_GT(counts.drawLearned, 0);
    EXPECT_FALSE(game.Engine().Find("Spare")->GetComponent<engine::CircleCollider2D>()->IsEnabled());
}

}  // namespace
