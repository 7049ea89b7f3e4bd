/*
 * Checks the hint button: when it is offered, which stroke it draws, and that the drawn ghost is
 * for show only. A tap on the button plays the level's own solution file, while ShowHintFrom takes
 * a touch timeline directly, so the later tests can use a known swipe. The ghost is a LineRenderer
 * object that fades and then removes itself, and the tests follow it through the handle returned
 * by Ghost().
 */
#include "tests/game/ui/LevelSelectFixture.h"

#include "engine/input/TouchTimeline.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "game/input/Line.h"
#include "game/ui/HintStroke.h"
#include "game/ui/UIHintButton.h"

#include <filesystem>

namespace {

using uitest::kSwipe;
using Hint = uitest::LevelSelect;

TEST_F(Hint, TheButtonHidesInTheFirstLevelAndDrawsTheLevelsSolution) {
    Start(2);
    EXPECT_FALSE(The<VornGames::UIHintButton>().GetGameObject().IsActiveInHierarchy());
    e.LoadScene(3);
    game.RunFrames(2);
    // Looked up after the load, because the button of the earlier level went away with its scene.
    auto& hint = The<VornGames::UIHintButton>();
    ASSERT_TRUE(hint.GetGameObject().IsActiveInHierarchy());

    // The build's level 3 is a fixture, but the hint reads the game's own solution for index 3.
    const engine::TouchTimeline solution =
        engine::TouchTimeline::Load(std::filesystem::path(BRIMFUL_ASSETS_DIR) / "solutions" / "003.json");
    engine::Vec2 firstDown{};
    // The hint should begin where finger 0 first touches down, so the first Began of that finger
    // is enough.
    for (const engine::TouchEvent& event : solution.Events())
        if (event.id == 0 && event.phase == engine::TouchPhase::Began) { firstDown = event.position; break; }
    TapObject("LevelCanvas/Hint");
    ASSERT_TRUE(hint.Ghost());
    const auto* line = hint.Ghost()->GetComponent<engine::LineRenderer>();
    ASSERT_GE(line->GetPositionCount(), 2);
    // Touches are in screen positions and the line is in world space, so the point goes through
    // the main camera, 10 units in front of it, before the two are compared.
    const engine::Vec3 expected = engine::Camera::Main(e)->ScreenToWorldPoint({firstDown.x, firstDown.y, 10.0f});
    EXPECT_NEAR(line->GetPosition(0).x, expected.x, 1e-4f);
    EXPECT_NEAR(line->GetPosition(0).y, expected.y, 1e-4f);
}

// The same stroke, drawn by the finger and shown as a hint, under a ball dropped on it.
TEST_F(Hint, TheGhostIsNotSolidAndCostsNoInk) {
    // The drawn line is the control: it shows that this stroke does stop a ball dropped here, so a
    // ball falling past the ghost means something.
    for (const bool asHint : {false, true}) {
        SCOPED_TRACE(asHint ? "hint" : "drawn");
        Start(3);
        auto& hint = The<VornGames::UIHintButton>();
        if (asHint) hint.ShowHintFrom(engine::TouchTimeline::Parse(kSwipe, "swipe"));
        else game.Play(kSwipe);
        if (asHint) {
            ASSERT_TRUE(hint.Ghost());
            EXPECT_EQ(hint.Ghost()->GetComponent<engine::LineRenderer>()->GetPositionCount(), 5) << "the first stroke only";
        }
        MoveBall("Water3", {0.0f, 0.0f});
        // The ghost lasts 120 frames, so it is still there for all of these 90; the ball passes a
        // ghost that is present, not one that has gone.
        game.RunFrames(90);
        const float ballY = Object("Balls/Water3").GetTransform().GetPosition().y;
        if (asHint) {
            EXPECT_LT(ballY, -2.0f) << "fell through the ghost";
            EXPECT_FLOAT_EQ(Ink(), 0.0f);
            EXPECT_EQ(e.FindObjectOfType<::Line>(), nullptr);
        } else {
            EXPECT_GT(ballY, -1.45f) << "held by the drawn line";
            EXPECT_GT(Ink(), 1.0f);
        }
    }
}

TEST_F(Hint, TheGhostFadesOutInTwoSeconds) {
    Start(3);
    auto& hint = The<VornGames::UIHintButton>();
    hint.ShowHintFrom(engine::TouchTimeline::Parse(kSwipe, "swipe"));
    const float startAlpha = hint.Ghost()->GetComponent<engine::LineRenderer>()->GetColor().a;
    // With a start of zero the half-way check below would pass without any fading.
    EXPECT_GT(startAlpha, 0.0f);
    game.RunFrames(60);
    ASSERT_TRUE(hint.Ghost());
    // The fade is linear: 60 of its 120 frames leave half of the starting alpha.
    EXPECT_NEAR(hint.Ghost()->GetComponent<engine::LineRenderer>()->GetColor().a, startAlpha * 0.5f, 0.01f);
    game.RunFrames(59);
    EXPECT_TRUE(hint.Ghost()) << "still fading just before 2 s";
    // Frame 120 ends the fade. The handle turns false because the ghost is destroyed, and the
    // search below finds no HintStroke left in the scene.
    game.RunFrames(1);
    EXPECT_FALSE(hint.Ghost());
    EXPECT_EQ(e.FindObjectOfType<VornGames::HintStroke>(), nullptr);
}

}  // namespace
