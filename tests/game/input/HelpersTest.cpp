// The camera and pointer conversions the drawing code and the level elements share.

#include "DrawingFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/utils/Helpers.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;
using gametest::GameHarness;
using VornGames::Utils::Helpers;
using namespace inputtest;

// Runs the shared conversions against a nearly empty scene whose camera matches the fixture's
// pixel scale, so a world point can be turned into pixels, fed in as a touch or a canvas position,
// and expected back. The camera lookup keeps its result between calls, so two tests check when
// that result has to be given up: after its object is destroyed and when another engine asks.
constexpr float kNear = 1e-3f;

class HelpersTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Load(gametest::FixturePath("game/input/fixtures/empty.json")));
        game.RunFrames(1);
    }
    // Finger 0 held at a world point from the next frame on.
    void HoldFingerAt(engine::Vec2 world) {
        // The release is five frames away, so the finger is still down when the test asks for its
        // position.
        game.Play(Timeline({{0, "Began", world}, {5, "Ended", world}}));
        game.RunFrames(1);
    }
    GameHarness game;
};

// The second call has to return the same pointer, and the lookup after the destruction has to find
// the new camera by its tag.
TEST_F(HelpersTest, TheMainCameraIsCachedAndLookedUpAnewOnceItIsGone) {
    engine::Camera* first = Helpers::MainCamera(game.Engine());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Helpers::MainCamera(game.Engine()), first);
    game.Engine().Destroy(&first->GetGameObject());
    engine::GameObject& other = game.Engine().CreateObject("Other Camera");
    other.SetTag("MainCamera");
    other.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    auto& second = other.AddComponent<engine::Camera>();
    // A frame passes before the next lookup, so the destruction and the new camera have both taken
    // effect.
    game.RunFrames(1);
    EXPECT_EQ(Helpers::MainCamera(game.Engine()), &second);
}

// Both engines are alive at once, so the cached camera still exists; that alone must not make it
// the answer for the other engine.
TEST_F(HelpersTest, TheCachedCameraOfAnotherEngineIsNotThisEnginesMainCamera) {
    engine::Camera* mine = Helpers::MainCamera(game.Engine());
    GameHarness later;
    ASSERT_TRUE(later.Load(gametest::FixturePath("game/input/fixtures/empty.json")));
    engine::Camera* theirs = Helpers::MainCamera(later.Engine());
    ASSERT_NE(theirs, nullptr);
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(&theirs->GetEngine(), &later.Engine());
}

TEST_F(HelpersTest, ThePointerIsCarriedToThePlaneZeroOrToTheCamerasOwnPlane) {
    HoldFingerAt({2.0f, -3.0f});
    const Vec3 onPlane = Helpers::GetMouseWorldPosition(game.Engine());
    EXPECT_NEAR(onPlane.x, 2.0f, kNear);
    EXPECT_NEAR(onPlane.y, -3.0f, kNear);
    EXPECT_NEAR(onPlane.z, 0.0f, kNear);
    // Created after the first conversion, so the single line expected below belongs to the second
    // one.
    engine::LogCapture log;
    const Vec3 flat = Helpers::GetMouseWorldPositionNoDepth(game.Engine());
    EXPECT_NEAR(flat.x, 2.0f, kNear);
    EXPECT_NEAR(flat.y, -3.0f, kNear);
    EXPECT_EQ(flat.z, 0.0f);
    ASSERT_EQ(log.Lines().size(), 1u);
    // The log shows the depth of -10 before it is dropped, while the returned z is 0.
    EXPECT_EQ(log.Lines()[0].text, "(2.00, -3.00, -10.00)") << "the converted point, at the camera's depth";
}

TEST_F(HelpersTest, ACanvasElementsScreenPointIsCarriedIntoTheWorld) {
    // The object is built with a RectTransform in place of the plain transform, which is what
    // makes the static_cast below valid.
    engine::GameObject& element = game.Engine().CreateObject("Star", std::make_unique<engine::RectTransform>(), nullptr);
    auto& rect = static_cast<engine::RectTransform&>(element.GetTransform());
    // World (1, 2) is pixel (540 + 117, 1170 + 234) = (657, 1404).
    const engine::Vec2 screen = ScreenOf({1.0f, 2.0f});
    rect.SetPosition({screen.x, screen.y, 0.0f});
    const engine::Vec2 world = Helpers::GetWorldPositionOfCanvasElement(rect);
    EXPECT_NEAR(world.x, 1.0f, kNear);
    EXPECT_NEAR(world.y, 2.0f, kNear);
}

TEST_F(HelpersTest, ARandomColourIsOpaqueAndDrawsRedGreenBlueInTurn) {
    // A second generator with the engine's seed repeats its sequence. The match holds only while
    // nothing else has drawn from the engine's generator before this point.
    engine::Random same(game.Engine().GetConfig().seed);
    const engine::Color colour = Helpers::GenerateRandomColor(game.Engine());
    // Three separate statements fix the order of the draws, so a swap of two channels would show.
    const float r = same.Value();
    const float g = same.Value();
    const float b = same.Value();
    EXPECT_EQ(colour, (engine::Color{r, g, b, 1.0f}));
}

}  // namespace
