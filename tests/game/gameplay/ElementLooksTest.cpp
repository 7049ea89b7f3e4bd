// Every level's elements are drawn as what they are: bouncers as spring pads,
// teleporters as a swirl with a marked exit, no-draw areas hatched.

#include "tests/support/GameHarness.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/Bouncer.h"
#include "game/gameplay/Teleporter2D.h"

#include <gtest/gtest.h>

namespace {

using engine::SpriteShape;

// An object without a SpriteRenderer reads as Box, so a bouncer or teleporter that has lost its
// picture fails the shape check instead of crashing the test.
SpriteShape ShapeOf(const engine::GameObject& object) {
    const auto* picture = object.GetComponent<engine::SpriteRenderer>();
    return picture ? picture->GetShape() : SpriteShape::Box;
}

TEST(ElementLooks, EveryLevelDrawsBouncersTeleportersAndNoDrawAreasAsWhatTheyAre) {
    gametest::GameHarness game;
    int bouncers = 0, teleporters = 0, hatched = 0;
    // Build indices 0 and 1 are skipped; the checks begin at scene 2.
    for (int level = 2; level < game.Engine().SceneCount(); ++level) {
        SCOPED_TRACE(level);
        // A failed load ends the whole test here, while a wrong shape below is reported and the
        // loop goes on.
        ASSERT_TRUE(game.LoadBuildIndex(level));
        game.RunFrames(1);
        for (const auto* bouncer : game.Engine().FindObjectsOfType<VornGames::Bouncer>()) {
            EXPECT_EQ(ShapeOf(bouncer->GetGameObject()), SpriteShape::Spring) << bouncer->GetGameObject().GetPath();
            ++bouncers;
        }
        for (const auto* teleporter : game.Engine().FindObjectsOfType<VornGames::Teleporter2D>()) {
            EXPECT_EQ(ShapeOf(teleporter->GetGameObject()), SpriteShape::Swirl);
            ++teleporters;
        }
        for (const auto* picture : game.Engine().FindObjectsOfType<engine::SpriteRenderer>()) {
            const engine::GameObject& o = picture->GetGameObject();
            // Searching backwards from position 0 makes this a prefix test: "TeleporterExit (1)"
            // matches, "OldTeleporterExit" does not.
            if (o.GetName().rfind("TeleporterExit", 0) == 0) EXPECT_EQ(picture->GetShape(), SpriteShape::SwirlExit);
            if (o.GetLayer() != game.Engine().GetLayers().NameToLayer("Block Raycast")) continue;
            EXPECT_EQ(picture->GetShape(), SpriteShape::Hatch) << o.GetPath() << ": a no-draw area shows its hatching";
            ++hatched;
        }
    }
    // The loops check nothing when a search finds no objects, so these totals over all visited
    // levels keep the test from passing empty; a single level may lack any of the three.
    EXPECT_GT(bouncers, 0);
    EXPECT_GT(teleporters, 0);
    EXPECT_GT(hatched, 0);
}

}  // namespace
