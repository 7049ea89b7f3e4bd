// Event data assets: presses on a ClickMe step the colours of every enabled
// listener of the same asset, which outlives scene loads.

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/demos/EventResult.h"
#include "game/framework/GameEventsSO.h"
#include "tests/support/GameHarness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

using engine::Color;

namespace {

// Presses (and lifts) at a screen point once every four frames from frame 0.
std::string Presses(int count, float x, float y) {
    // Two presses give touches on frames 0, 1, 4 and 5. The doubled braces are how fmt writes a
    // literal brace. The count must be at least 1, because the last comma is removed without a
    // check for empty text.
    std::string frames;
    for (int i = 0; i < count; ++i) {
        frames += fmt::format(R"({{"frame": {}, "touches": [{{"id": 0, "phase": "Began", "x": {}, "y": {}}}]}},)", 4 * i, x, y);
        frames += fmt::format(R"({{"frame": {}, "touches": [{{"id": 0, "phase": "Ended", "x": {}, "y": {}}}]}},)", 4 * i + 1, x, y);
    }
    frames.pop_back();
    return R"({"frames": [)" + frames + "]}";
}

// That is 1170 + 351 = 1521; x stays at the centre, 540.
constexpr float kClickMeY = 1170.0f + 3.0f * 117.0f;  // world (0, 3) on screen

class EventAssets : public ::testing::Test {
protected:
    EventAssets() { EXPECT_TRUE(game.Load(gametest::FixturePath("game/framework/fixtures/events.json"))); }
    Color ColorOf(const char* name) { return game.Engine().Find(name)->GetComponent<engine::MeshRenderer>()->GetColor(); }
    // Runs four frames a press, the spacing Presses uses, so the last lift is delivered before
    // this returns and the next call starts with no finger down.
    void PressClickMe(int times) {
        game.Play(Presses(times, 540, kClickMeY));
        game.RunFrames(4 * times);
    }
    gametest::GameHarness game;
};

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

TEST_F(EventAssets, EachPressStepsEveryListenerThroughItsColoursAndShrinksTheClickMe) {
    const Color grey = ColorOf("Colourless");
    // Three colours and four presses: the fourth has to wrap round to red.
    const Color expected[] = {kRed, kGreen, kBlue, kRed};
    for (const Color& c : expected) {
        PressClickMe(1);
        EXPECT_EQ(ColorOf("Left"), c);
        EXPECT_EQ(ColorOf("Right"), c);
    }
    const float scale = game.Engine().Find("ClickMe")->GetTransform().GetLocalScale().x;
    // Each press multiplies the scale by 0.9, so four leave 0.6561. The tolerance allows for float
    // rounding in the repeated product.
    EXPECT_NEAR(scale, std::pow(0.9f, 4.0f), 1e-6f);
    // An empty colour list changes no colour, and the count goes on.
    EXPECT_EQ(ColorOf("Colourless"), grey);
    // The empty list must not stop the counting, nor be used to pick an index, since a remainder
    // by its size of 0 would be undefined.
    EXPECT_EQ(game.Engine().Find("Colourless")->GetComponent<EventResult>()->ChangeCount(), 4);
}

TEST_F(EventAssets, ADisabledListenerKeepsItsColourAndGoesOnFromItsOwnCount) {
    PressClickMe(1);
    engine::GameObject& right = *game.Engine().Find("Right");
    right.SetActive(false);
    // Left has now had three presses and is blue. Right had one before it was switched off, and
    // keeps red through the two it misses.
    PressClickMe(2);
    EXPECT_EQ(ColorOf("Left"), kBlue);
    EXPECT_EQ(right.GetComponent<engine::MeshRenderer>()->GetColor(), kRed);
    right.SetActive(true);
    PressClickMe(1);
    EXPECT_EQ(ColorOf("Left"), kRed);
    // Right's second press gives its second colour, green, while Left's fourth wraps to red. A
    // count shared through the asset would have made them equal.
    EXPECT_EQ(ColorOf("Right"), kGreen);
}

TEST_F(EventAssets, AClickMeWithoutAnEventStillShrinksAndRaisesNothing) {
    // World (0, -6) is 1170 - 702 = 468 on screen, where Silent lies. Left staying white shows
    // that no event reached the listeners.
    game.Play(Presses(1, 540, 1170.0f - 6.0f * 117.0f));
    game.RunFrames(4);
    EXPECT_NEAR(game.Engine().Find("Silent")->GetTransform().GetLocalScale().x, 0.9f, 1e-6f);
    EXPECT_EQ(ColorOf("Left"), Color::White());
}

TEST_F(EventAssets, TheAssetAndItsHandlersOutliveASceneLoad) {
    auto asset = game.Engine().LoadAsset<GameEventsSO>("OnVornUp");
    ASSERT_TRUE(asset);
    // The three are Left, Right and Colourless; an empty colour list does not keep a listener from
    // subscribing.
    EXPECT_EQ(asset->GameEvent().HandlerCount(), 3u);
    ASSERT_TRUE(game.Load(gametest::FixturePath("game/framework/fixtures/events.json")));
    // Pointer equality: the scene load must not replace the asset, or handlers and raisers could
    // end up on different copies.
    EXPECT_EQ(game.Engine().LoadAsset<GameEventsSO>("OnVornUp"), asset);
    EXPECT_EQ(asset->GameEvent().HandlerCount(), 3u);  // the old listeners left, the new ones joined
    PressClickMe(2);
    // The new Left starts its own count, so two presses go red, then green, whatever was pressed
    // in an earlier scene.
    EXPECT_EQ(ColorOf("Left"), kGreen);
}

TEST(GameEventsSO, RaisingWithoutHandlersDoesNothing) {
    // Built directly, without an engine or a loader, so raising must not depend on either.
    GameEventsSO asset;
    asset.InvokeEvent();
    EXPECT_EQ(asset.GameEvent().HandlerCount(), 0u);
}

}  // namespace
