#include "PhysicsWorld.h"

#include <cmath>
#include <limits>

using namespace engine;
using namespace physicstest;

namespace {

using Edges = PhysicsWorld;

TEST_F(Edges, AnyPointListIsKeptAndOnlyRealSegmentsGetShapes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* what;
        std::vector<Vec2> points;
        int edges;
    } cases[] = {
        {"no points", {}, 0},
        {"one point", {{0, 0}}, 0},
        {"the same point twice", {{1, 1}, {1, 1}}, 0},
        {"two points closer than the margin", {{0, 0}, {0.005f, 0.0f}}, 0},
        {"a near point inside a line", {{-1, 0}, {0, 0}, {0.0001f, 0.0f}, {1, 0}}, 2},
        {"a duplicate inside a line", {{-1, 0}, {0, 0}, {0, 0}, {1, 0}}, 2},
        {"a point that is not a number", {{-1, 0}, {nan, 0}, {1, 0}}, 1},
        {"a closed loop", {{0, 0}, {1, 0}, {1, 1}, {0, 0}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& line = Edge("Line", c.points);
        auto& edge = *line.GetComponent<EdgeCollider2D>();
        EXPECT_EQ(edge.GetEdgeCount(), c.edges);
        EXPECT_EQ(edge.GetShapeCount(), c.edges);
        ASSERT_EQ(edge.GetPoints().size(), c.points.size()) << "the list reads back as it was set";
        Ball("Ball", {0.5f, 0.5f});
        e.RunFrames(30);  // a ball dropping onto it must not upset Box2D
        edge.Reset();
        EXPECT_EQ(edge.GetPoints(), (std::vector<Vec2>{{-0.5f, 0.0f}, {0.5f, 0.0f}}));
        EXPECT_EQ(edge.GetEdgeCount(), 1);
        e.Destroy(&line);
        e.Destroy(e.Find("Ball"));
        e.RunFrame();
        
    }
}

TEST_F(Edges, EdgesAreSolidFromBothSidesAndBoundsAreExact) {
    GameObject& line = Edge("Line", {{-2, 0}, {2, 0}});
    EXPECT_EQ(line.GetComponent<EdgeCollider2D>()->GetBounds(), (Bounds2D{{-2, 0}, {2, 0}}));
    GameObject& above = Ball("Above", {0, 0.5f});
    GameObject& below = Ball("Below", {1, -0.5f});
    below.GetComponent<Rigidbody2D>()->SetGravityScale(-1.0f);
    RunSeconds(1.0f);
    EXPECT_NEAR(above.GetTransform().GetPosition().y, 0.2f, 0.03f);
    EXPECT_NEAR(below.GetTransform().GetPosition().y, -0.2f, 0.03f) << "held from underneath too";
}

TEST_F(Edges, GrowingAndTrimmingALineUnderARollingBallKeepsOneContact) {
    // The ball rolls slowly along the middle of a long segment while the
    // stroke grows ahead of it and the budget trims it behind, a point a frame.
    auto onSlope = [](float x) { return Vec2{x, -0.05f * x}; };
    std::vector<Vec2> points;
    for (float x = -9.0f; x < -4.1f; x += 0.15f) points.push_back(onSlope(x));
    points.push_back(onSlope(-4.0f));
    points.push_back(onSlope(4.0f));
    GameObject& line = Edge("Line", points);
    auto& edge = *line.GetComponent<EdgeCollider2D>();
    GameObject& ball = Ball("Ball", {-2.0f, 0.3f});
    ball.GetComponent<Rigidbody2D>()->SetVelocity({1.5f, 0.0f});
    Log(ball);
    for (int frame = 0; frame < 120; ++frame) {
        if (frame % 2 == 0) points.push_back(onSlope(points.back().x + 0.15f));
        else if (points.front().x < -4.5f) points.erase(points.begin());
        edge.SetPoints(points);
        e.RunFrame();
    }
    ASSERT_GT(ball.GetTransform().GetPosition().x, -1.5f) << "it rolled along";
    ASSERT_LT(ball.GetTransform().GetPosition().x, 4.0f) << "on the long segment";
    EXPECT_EQ(Only("CollisionEnter", "Ball").size(), 1u) << "no spurious begin";
    EXPECT_TRUE(Only("CollisionExit", "Ball").empty());
    const auto stays = Only("CollisionStay", "Ball");
    ASSERT_FALSE(stays.empty());
    EXPECT_EQ(stays.back().step - stays.front().step + 1, static_cast<int>(stays.size())) << "touching in every step";
    EXPECT_EQ(stays.back().step, step);
}

TEST_F(Edges, ChangingPointsKeepsTheSegmentsThatDidNotChange) {
    // A sleeping ball lies on the first segment; growing the line far away
    // leaves that segment's fixture, its contact and the ball's sleep alone.
    std::vector<Vec2> points{{-3, 0}, {0, 0}, {1, 0}};
    GameObject& line = Edge("Line", points);
    auto& edge = *line.GetComponent<EdgeCollider2D>();
    GameObject& ball = Ball("Ball", {-1.5f, 0.25f});
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    RunSeconds(2.0f);
    ASSERT_TRUE(rb.IsSleeping());
    for (float x = 1.5f; x < 4.0f; x += 0.5f) {
        points.push_back({x, 0.0f});
        edge.SetPoints(points);
        e.RunFrame();
        EXPECT_EQ(edge.GetEdgeCount(), static_cast<int>(points.size()) - 1);
    }
    EXPECT_TRUE(rb.IsSleeping()) << "its segment was not rebuilt";
    points.erase(points.begin());  // the segment under the ball goes
    edge.SetPoints(points);
    EXPECT_FALSE(rb.IsSleeping());
    RunSeconds(0.5f);
    EXPECT_LT(ball.GetTransform().GetPosition().y, -0.5f);
}

}  // namespace
