/*
 * Loads the physics demo scene from the real assets, runs it for 900 frames and checks where its
 * balls end up. The slope's ends and downhill direction are worked out from the loaded scene
 * rather than written here, so the slope can be moved or mirrored. Each body is classed by its
 * starting place before the first frame, watched during the run and judged at the end.
 */
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/DataLoader.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DTypes.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/RenderTypes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// The demo as `brimful --demo physics` opens it, without a window.
class PhysicsDemo : public ::testing::Test {
protected:
    PhysicsDemo() : e(Config()) {
        RegisterPhysics2DTypes(e.GetTypes());
        RegisterRenderTypes(e.GetTypes());
        e.AddSubsystem<Physics2D>(e);
        loader = &data::InstallLoaders(e, BRIMFUL_ASSETS_DIR);
    }
    static EngineConfig Config() {
        EngineConfig config;
        config.assetsFolder = BRIMFUL_ASSETS_DIR;
        return config;
    }

    Engine e;
    data::DataLoader* loader = nullptr;
};

struct Watched {
    Rigidbody2D* body;
    bool startsOverSlope;
    // Set once and never cleared, so a ball that later rolls back under the slope still counts as
    // having left it.
    bool leftLowEnd = false;
};

TEST_F(PhysicsDemo, BallsFallOntoTheBoxesAndRollOffTheSlopesLowEnd) {
    auto demo = loader->Demo("physics");
    ASSERT_TRUE(demo);
    ASSERT_TRUE(e.LoadSceneNow(std::move(*demo)));

    GameObject* slope = e.Find("Slope");
    ASSERT_NE(slope, nullptr);
    const auto& points = slope->GetComponent<EdgeCollider2D>()->GetPoints();
    ASSERT_GE(points.size(), 2u);
    // The collider's points are local to the slope, while body positions are in world space.
    auto world = [&](Vec2 p) { return slope->GetTransform().TransformPoint(Vec3(p)).XY(); };
    const Vec2 a = world(points.front()), b = world(points.back());
    const Vec2 low = a.y < b.y ? a : b;
    const Vec2 high = a.y < b.y ? b : a;
    // The sign lets one test serve both directions: with the low end at x = -3 and downhill = -1,
    // a ball at -4 gives (-4 + 3) * -1 = 1, which is past the end.
    const float downhill = low.x > high.x ? 1.0f : -1.0f;

    std::vector<Watched> balls;
    for (Rigidbody2D* rb : e.FindObjectsOfType<Rigidbody2D>()) {
        const Vec2 p = rb->GetPosition();
        const bool over = p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x) && p.y > high.y;
        balls.push_back({rb, over});
    }
    ASSERT_GE(balls.size(), 5u);
    // Without a ball over the slope, the low end check below would never run and the test would
    // pass emptily.
    ASSERT_TRUE(std::any_of(balls.begin(), balls.end(), [](const Watched& w) { return w.startsOverSlope; }));

    for (int frame = 0; frame < 900; ++frame) {
        e.RunFrame();
        for (Watched& w : balls) {
            const Vec2 p = w.body->GetPosition();
            if ((p.x - low.x) * downhill > 0.0f && p.y < low.y) w.leftLowEnd = true;
        }
    }

    // Half the camera's view: 10 high, 10 * 1080 / 2340 wide.
    const Vec2 halfView{10.0f * 1080.0f / 2340.0f, 10.0f};
    Physics2D& physics = Physics2D::Of(e);
    for (const Watched& w : balls) {
        const std::string& name = w.body->GetGameObject().GetName();
        SCOPED_TRACE(name);
        const Vec2 p = w.body->GetPosition();
        EXPECT_LT(std::fabs(p.x), halfView.x) << "on the screen";
        EXPECT_GT(p.y, -halfView.y) << "did not fall off the bottom";
        EXPECT_TRUE(w.body->IsSleeping()) << "came to rest";
        // The probe is 0.3 below the centre, so it shows a support only for a ball whose radius is
        // smaller than that; otherwise it could find the ball itself.
        EXPECT_NE(physics.OverlapPoint({p.x, p.y - 0.3f}), nullptr) << "on a box or on another ball";
        if (w.startsOverSlope) {
            EXPECT_TRUE(w.leftLowEnd) << "rolled off the slope's low end";
        }
    }
}

}  // namespace
