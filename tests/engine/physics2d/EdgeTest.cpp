#include "PhysicsWorld.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace engine;
using namespace physicstest;

namespace {

using Edges = PhysicsWorld;

// Points 0.15 apart in x along `shape`, as a finger draws them.
std::vector<Vec2> Drawn(float from, float to, const std::function<float(float)>& shape) {
    std::vector<Vec2> points;
    for (float x = from; x <= to + 1e-4f; x += 0.15f) points.push_back({x, shape(x)});
    return points;
}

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
        EXPECT_EQ(edge.GetShapeCount(), 2 * c.edges) << "one fixture for each side";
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

TEST_F(Edges, EdgesAreSolidFromBothSidesAndAtTheirEndsAndBoundsAreExact) {
    GameObject& single = Edge("Single", {{-2, 0}, {2, 0}});
    EXPECT_EQ(single.GetComponent<EdgeCollider2D>()->GetBounds(), (Bounds2D{{-2, 0}, {2, 0}}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    GameObject& odd = Edge("Odd", {{nan, 0}, {1, 2}, {-1, -1}, {1, 2.001f}});
    EXPECT_EQ(odd.GetComponent<EdgeCollider2D>()->GetBounds(), (Bounds2D{{-1, -1}, {1, 2.001f}}))
        << "every finite point counts, filtered or not";
    e.Destroy(&odd);
    GameObject& drawn = Edge("Drawn", Drawn(-2.0f, 2.0f, [](float) { return 3.0f; }));
    EXPECT_EQ(drawn.GetComponent<EdgeCollider2D>()->GetEdgeCount(), 26);
    const struct {
        const char* what;
        Vec2 from;
        Vec2 gravity;  // the ball's own, through its gravity scale and a push
        Vec2 restsAt;
    } cases[] = {
        {"a segment from above", {0.0f, 0.5f}, {0, -1}, {0.0f, 0.2f}},
        {"a segment from below", {1.0f, -0.5f}, {0, 1}, {1.0f, -0.2f}},
        {"a drawn line from above, on a joint", {-0.2f, 3.5f}, {0, -1}, {-0.2f, 3.2f}},
        {"a drawn line from below, on a joint", {0.1f, 2.5f}, {0, 1}, {0.1f, 2.8f}},
        {"a drawn line's free end, head on", {3.0f, 3.0f}, {-1, 0}, {2.1f, 3.0f}},  // it ends at 1.9
        {"a segment's free end, head on", {-3.0f, 0.0f}, {1, 0}, {-2.2f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& ball = Ball("Ball", c.from);
        auto& rb = *ball.GetComponent<Rigidbody2D>();
        rb.SetGravityScale(-c.gravity.y);
        rb.SetVelocity(c.gravity * 4.0f);
        RunSeconds(1.0f);
        const Vec3 at = ball.GetTransform().GetPosition();
        EXPECT_NEAR(at.x, c.restsAt.x, 0.03f);
        EXPECT_NEAR(at.y, c.restsAt.y, 0.03f);
        e.Destroy(&ball);
        e.RunFrame();
    }
}

TEST_F(Edges, ABallRollsOverTheJointsOfADrawnLineWithoutHopping) {
    // Two-sided segments catch a rolling ball on the next segment's end: it
    // hops, and every hop is an exit and a new begin on a line nobody touched.
    const struct {
        const char* what;
        std::function<float(float)> shape;
        float startX;
        float speed;
    } cases[] = {
        {"a long straight slope", [](float x) { return -0.15f * x; }, -7.5f, 0.0f},
        {"a gentle valley", [](float x) { return 0.025f * x * x; }, -7.5f, 0.0f},
        {"over a gentle hill", [](float x) { return -0.02f * x * x; }, -6.0f, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        journal.clear();
        GameObject& line = Edge("Line", Drawn(-8.0f, 8.0f, c.shape));
        GameObject& ball = Ball("Ball", {c.startX, c.shape(c.startX) + 0.2f});
        ball.GetComponent<Rigidbody2D>()->SetVelocity({c.speed, 0.0f});
        Log(ball);
        float highest = c.startX;
        for (int frame = 0; frame < 180; ++frame) {
            e.RunFrame();
            highest = std::max(highest, ball.GetTransform().GetPosition().x);
        }
        ASSERT_LT(highest, 8.0f) << "still on the line";
        EXPECT_GT(highest, c.startX + 4.0f) << "it rolled on across many joints";
        EXPECT_EQ(Only("CollisionEnter", "Ball").size(), 1u);
        EXPECT_EQ(Only("CollisionExit", "Ball").size(), 0u);
        e.Destroy(&line);
        e.Destroy(&ball);
        e.RunFrame();
    }
}

TEST_F(Edges, AClosedLoopIsSmoothWhereItCloses) {
    // A drawn triangle that starts and ends in the middle of its gently
    // sloping floor, where a ball rolls across the joint that closes it.
    auto floor = [](float x) { return -2.3f - 0.25f * x; };
    std::vector<Vec2> loop = Drawn(0.0f, 3.0f, floor);
    loop.push_back({0.0f, 2.0f});
    for (const Vec2& p : Drawn(-3.0f, 0.0f, floor)) loop.push_back(p);
    loop.back() = loop.front();
    Edge("Loop", loop);
    GameObject& ball = Ball("Ball", {-2.5f, floor(-2.5f) + 0.2f});
    Log(ball);
    float highest = -2.5f;
    for (int frame = 0; frame < 150; ++frame) {
        e.RunFrame();
        highest = std::max(highest, ball.GetTransform().GetPosition().x);
    }
    ASSERT_GT(highest, 1.0f) << "it rolled across the closing joint";
    EXPECT_EQ(Only("CollisionEnter", "Ball").size(), 1u);
    EXPECT_TRUE(Only("CollisionExit", "Ball").empty());
}

TEST_F(Edges, GrowingAheadOfAndTrimmingUnderARollingBallKeepsOneContact) {
    // A stroke drawn just ahead of a rolling ball while the budget trims its
    // start right under it: the segments at both ends change neighbours all the time.
    auto onSlope = [](float x) { return -0.1f * x; };
    std::vector<Vec2> points = Drawn(-6.0f, -5.1f, onSlope);
    GameObject& line = Edge("Line", points);
    auto& edge = *line.GetComponent<EdgeCollider2D>();
    GameObject& ball = Ball("Ball", {-5.7f, onSlope(-5.7f) + 0.2f});
    Log(ball);
    int grown = 0, trimmed = 0;
    for (int frame = 0; frame < 180; ++frame) {
        const float x = ball.GetTransform().GetPosition().x;
        if (points.back().x < x + 0.3f) {
            points.push_back({points.back().x + 0.15f, onSlope(points.back().x + 0.15f)});
            ++grown;
        }
        if (points.size() > 2 && points[1].x < x - 0.05f) {
            points.erase(points.begin());
            ++trimmed;
        }
        edge.SetPoints(points);
        e.RunFrame();
    }
    ASSERT_GT(grown, 15);
    ASSERT_GT(trimmed, 15);
    EXPECT_EQ(Only("CollisionEnter", "Ball").size(), 1u) << "no spurious begin";
    EXPECT_TRUE(Only("CollisionExit", "Ball").empty());
    const auto stays = Only("CollisionStay", "Ball");
    ASSERT_FALSE(stays.empty());
    EXPECT_EQ(stays.back().step - stays.front().step + 1, static_cast<int>(stays.size())) << "touching in every step";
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
    // A sleeping ball lies on the middle of the last segment. Growing the line
    // beyond it and trimming its start only give that segment new neighbours:
    // its fixtures, its contact and the ball's sleep stay.
    std::vector<Vec2> points{{-1, 0}, {0, 0}, {3, 0}};
    GameObject& line = Edge("Line", points);
    auto& edge = *line.GetComponent<EdgeCollider2D>();
    GameObject& ball = Ball("Ball", {1.5f, 0.25f});
    Log(ball);
    auto& rb = *ball.GetComponent<Rigidbody2D>();
    RunSeconds(2.0f);
    ASSERT_TRUE(rb.IsSleeping());
    for (float x = 3.5f; x < 6.0f; x += 0.5f) {
        points.push_back({x, 0.0f});
        edge.SetPoints(points);
        e.RunFrame();
        EXPECT_EQ(edge.GetEdgeCount(), static_cast<int>(points.size()) - 1);
    }
    EXPECT_TRUE(rb.IsSleeping()) << "its segment was not rebuilt when the line grew";
    points.erase(points.begin());
    edge.SetPoints(points);
    RunSeconds(0.5f);
    EXPECT_TRUE(rb.IsSleeping()) << "nor when its start was trimmed";
    EXPECT_EQ(Only("CollisionEnter", "Ball").size(), 1u);
    EXPECT_TRUE(Only("CollisionExit", "Ball").empty());

    points.erase(points.begin());  // the segment under the ball goes
    edge.SetPoints(points);
    EXPECT_FALSE(rb.IsSleeping());
    RunSeconds(0.5f);
    EXPECT_LT(ball.GetTransform().GetPosition().y, -0.5f);
}

TEST_F(Edges, TrimmingAndGrowingInOneCallWakesOnlyWhatIsNearTheChangedEnds) {
    // A stroke drawn past its budget: at each accepted point its start is
    // trimmed and its end grown in one call. A ball asleep in the middle of it
    // stays asleep; one on the trimmed first segment falls.
    std::vector<Vec2> points;
    for (float x = -4.0f; x <= 4.0f; x += 0.5f) points.push_back({x, 0.0f});
    GameObject& line = Edge("Line", points);
    auto& middle = *Ball("Middle", {0.25f, 0.2f}).GetComponent<Rigidbody2D>();
    auto& start = *Ball("Start", {-3.75f, 0.2f}).GetComponent<Rigidbody2D>();
    RunSeconds(2.0f);
    ASSERT_TRUE(middle.IsSleeping());
    ASSERT_TRUE(start.IsSleeping());

    points.erase(points.begin());
    points.push_back({4.5f, 0.0f});
    line.GetComponent<EdgeCollider2D>()->SetPoints(points);
    EXPECT_TRUE(middle.IsSleeping()) << "far from both changed segments";
    EXPECT_FALSE(start.IsSleeping()) << "its segment is gone";
    RunSeconds(0.5f);
    EXPECT_TRUE(middle.IsSleeping());
    EXPECT_LT(start.GetPosition().y, -0.5f);
}

}  // namespace
