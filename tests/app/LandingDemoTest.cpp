// The landing demo (`--demo landing`): a thousand water balls dropped from rest
// in one frame onto a funnel of drawn lines over a cup of drawn lines. Every
// ball lands on a line or on other balls, and none ends up through one. Its
// frame times are measured by bench_stress.

#include "app/StartScene.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Renderer.h"
#include "game/GameSetup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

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

    int inCup = 0, onFunnel = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() != b2_dynamicBody) continue;
        const b2Vec2 p = b->GetPosition();
        // Under the cup's floor, or beside the funnel's throat under its sides: through a line.
        EXPECT_FALSE(p.y < -9.0f && std::fabs(p.x) < 4.5f) << "under the cup's floor at " << p.x << ", " << p.y;
        EXPECT_FALSE(p.y < -1.0f && p.y > -3.0f && std::fabs(p.x) > 1.2f && std::fabs(p.x) < 4.3f)
            << "under the funnel at " << p.x << ", " << p.y;
        if (std::fabs(p.x) < 4.5f && p.y > -9.0f && p.y < -3.0f) ++inCup;
        if (std::fabs(p.x) < 6.0f && p.y > -1.0f && p.y < 6.0f) ++onFunnel;
    }
    EXPECT_EQ(balls(), 1000);
    // Nearly all of them landed, in the cup or heaped in the funnel over it;
    // a few splash over the funnel's rim.
    EXPECT_GT(inCup, 300);
    EXPECT_GT(inCup + onFunnel, 900);
}

}  // namespace
