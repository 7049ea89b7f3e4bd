// The landing demo (`--demo landing`): a thousand water balls dropped from rest
// in one frame onto a funnel of drawn lines over a cup of drawn lines. Every
// ball lands on a line or on other balls, or falls over the funnel's rim, and
// none ends up through one. Its frame times are measured by bench_stress.

#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

// The height of the funnel's sides, from (1, -1) up to (6, 3), at |x|; its throat is open.
float FunnelSideAt(float x) { return x <= 1.0f ? -1.0f : -1.0f + 0.8f * (x - 1.0f); }

TEST(LandingDemo, AThousandBallsLandAndNoneGoesThroughALine) {
    engine::EngineConfig config;
    config.assetsFolder = BRIMFUL_ASSETS_DIR;
    config.headless = true;
    auto e = VornGames::CreateEngine(config);
    e->GetSubsystem<engine::Renderer>()->SetFramesWanted(false);
    app::Options options;
    options.demo = "landing";
    std::ostringstream err;
    ASSERT_EQ(app::LoadStartScene(*e, options, err), 0) << err.str();

    b2World& world = engine::Physics2D::Of(*e).GetWorld();
    auto balls = [&world] {
        int n = 0;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) n += b->GetType() == b2_dynamicBody ? 1 : 0;
        return n;
    };
    ASSERT_EQ(balls(), 1000);
    e->RunFrames(360);  // six seconds: the fall, the landing, the heap

    // Where each ball ended: in the cup, on or over the funnel, falling from the
    // throat into the cup, or outside, fallen over the funnel's rim (the heap
    // grows over it). Nowhere else: anywhere else a ball went through a line.
    int inCup = 0, overFunnel = 0, inThroat = 0, outside = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody) continue;
        const b2Vec2 p = b->GetPosition();
        const float x = std::fabs(p.x);
        if (x < 4.5f && p.y > -9.0f && p.y < -3.0f) ++inCup;
        else if (x < 6.0f && p.y >= -1.0f && p.y > FunnelSideAt(x) - 0.05f) ++overFunnel;
        else if (x <= 1.2f && p.y >= -3.0f && p.y < -1.0f) ++inThroat;
        else if (x >= 6.0f || (x >= 4.5f && p.y < -1.0f)) ++outside;
        else ADD_FAILURE() << "a ball through a line, at " << p.x << ", " << p.y;
    }
    EXPECT_EQ(inCup + overFunnel + inThroat + outside, 1000);
    EXPECT_GT(inCup, 150) << "the cup fills through the funnel's throat";
    EXPECT_GT(overFunnel, 150) << "the rest heap in the funnel";
}

}  // namespace
