/*
 * Checks how a distance along a polyline becomes a point, a direction and a rotation, first on
 * VertexPath alone and then through the PathCreator component. The VertexPath tests use shapes
 * whose side lengths are whole numbers, so expected points can be worked out by hand, and cover
 * distances before the start and past the end. The PathCreator tests add the object's transform:
 * points are given in local space and answers come back in world space. They change position,
 * scale and closing between queries, so an answer kept from before a change would show up as a
 * failure.
 */
#include "engine/core/Engine.h"
#include "engine/path/PathCreator.h"
#include "engine/path/PathTypes.h"
#include "engine/path/VertexPath.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// Compares each axis separately, so a failure tells which one is off. The tolerance is absolute,
// not relative to the size of the values.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One distance and the point expected there under each of the three end rules.
struct DistanceCase {
    float distance;
    Vec3 loop, reverse, stop;
};

TEST(VertexPathTest, OpenPathPointAtDistanceUnderEachEndRule) {
    // An L: 10 units right, then 5 up; 15 long.
    const std::vector<Vec3> corners{{0, 0}, {10, 0}, {10, 5}};
    const VertexPath path(corners, false);
    ASSERT_FLOAT_EQ(path.GetLength(), 15.0f);
    // Loop takes the distance modulo the length, 15; Reverse folds it over a round trip of 30;
    // Stop clamps it to 0 .. 15. For 46, Loop leaves 1, which is (1, 0). Reverse leaves 16, one
    // unit into the way back, so 14 from the start, which is (10, 4). For -3, Loop gives 12,
    // Reverse mirrors to 3 and Stop holds at 0.
    const DistanceCase cases[] = {
        {0.0f, {0, 0}, {0, 0}, {0, 0}},
        {4.0f, {4, 0}, {4, 0}, {4, 0}},
        {10.0f, {10, 0}, {10, 0}, {10, 0}},
        {12.0f, {10, 2}, {10, 2}, {10, 2}},
        {15.0f, {0, 0}, {10, 5}, {10, 5}},   // the end: looping starts again
        {17.0f, {2, 0}, {10, 3}, {10, 5}},   // past it: from the start, or back down
        {29.0f, {10, 4}, {1, 0}, {10, 5}},
        {30.0f, {0, 0}, {0, 0}, {10, 5}},
        {46.0f, {1, 0}, {10, 4}, {10, 5}},
        {-3.0f, {10, 2}, {3, 0}, {0, 0}},    // before the start
    };
    for (const DistanceCase& c : cases) {
        SCOPED_TRACE(c.distance);
        ExpectNear(path.GetPointAtDistance(c.distance, EndOfPathInstruction::Loop), c.loop);
        ExpectNear(path.GetPointAtDistance(c.distance, EndOfPathInstruction::Reverse), c.reverse);
        ExpectNear(path.GetPointAtDistance(c.distance, EndOfPathInstruction::Stop), c.stop);
    }
    // Time is a fraction of the whole length: half of 15 is 7.5, still on the first side.
    ExpectNear(path.GetPointAtTime(0.5f), {7.5f, 0});
}

TEST(VertexPathTest, ClosedLoopWrapsAroundThroughItsClosingSide) {
    const std::vector<Vec3> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    // Closing adds a fourth side from (0, 4) back to (0, 0), which brings the length from 12 to 16
    // without repeating the first corner in the input.
    const VertexPath path(square, true);
    ASSERT_FLOAT_EQ(path.GetLength(), 16.0f);
    // The last case is a hundred laps and 6 more units, so it must land where 6 does: 4 along the
    // first side and 2 up the second.
    const std::pair<float, Vec3> cases[] = {
        {14.0f, {0, 2}}, {16.0f, {0, 0}}, {18.0f, {2, 0}}, {-1.0f, {0, 1}}, {16.0f * 100 + 6, {4, 2}},
    };
    for (const auto& [distance, expected] : cases) {
        SCOPED_TRACE(distance);
        // Floats near 1606 are more than 0.0001 apart, so the default tolerance would be tighter
        // than the distance itself can express.
        ExpectNear(path.GetPointAtDistance(distance), expected, 1e-3f);
    }
}

TEST(VertexPathTest, RotationTurnsRightOntoTheDirectionOfTravel) {
    const std::vector<Vec3> square{{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    const VertexPath path(square, true);
    // Each distance is the middle of a side, away from the corners, where the direction changes.
    const std::pair<float, Vec3> cases[] = {
        {2.0f, {1, 0}}, {6.0f, {0, 1}}, {10.0f, {-1, 0}}, {14.0f, {0, -1}},
    };
    for (const auto& [distance, direction] : cases) {
        SCOPED_TRACE(distance);
        ExpectNear(path.GetDirectionAtDistance(distance), direction);
        const Quat q = path.GetRotationAtDistance(distance);
        ExpectNear(q * Vec3{1, 0, 0}, direction);
        // For the side that runs towards -x, a half turn about the y axis would also carry x onto
        // the direction but would flip z. This check admits only turns about z.
        ExpectNear(q * Vec3{0, 0, 1}, {0, 0, 1});  // stays in the plane
    }
}

// Covers the inputs where dividing by a length would divide by zero: no points, one point, and
// points that coincide. Position falls back to the origin or the shared point, and direction to
// +x.
TEST(VertexPathTest, PathsWithoutLengthStayOnTheirPoint) {
    EXPECT_EQ(VertexPath().GetPointAtDistance(3.0f), (Vec3{}));
    const std::vector<Vec3> one{{2, 3}};
    EXPECT_EQ(VertexPath(one, true).GetPointAtDistance(5.0f, EndOfPathInstruction::Reverse), (Vec3{2, 3}));
    const std::vector<Vec3> same{{1, 1}, {1, 1}, {1, 1}};
    const VertexPath still(same, false);
    EXPECT_EQ(still.GetLength(), 0.0f);
    EXPECT_EQ(still.GetPointAtDistance(7.0f), (Vec3{1, 1}));
    EXPECT_EQ(still.GetDirectionAtDistance(7.0f), (Vec3{1, 0, 0}));
    // A repeated point inside a path is a segment of no length, not a stop.
    const std::vector<Vec3> repeated{{0, 0}, {2, 0}, {2, 0}, {2, 2}};
    const VertexPath bend(repeated, false);
    ExpectNear(bend.GetPointAtDistance(3.0f), {2, 1});
    // Distance 2 is both the end of the first side and the place of the empty segment. The
    // direction must come from the next segment that has length, which goes up.
    ExpectNear(bend.GetDirectionAtDistance(2.0f), {0, 1});
}

TEST(VertexPathTest, SmoothPathPassesThroughItsPoints) {
    const std::vector<Vec3> arch{{0, 0}, {5, 5}, {10, 0}};
    const VertexPath straight(arch, false);
    const VertexPath curve = VertexPath::Smooth(arch, false, 16);
    // Two segments of 16 samples and one closing point make 33, so index 16 is where the segments
    // meet, on the middle input point.
    EXPECT_EQ(curve.NumPoints(), 33);
    ExpectNear(curve.GetPoint(16), {5, 5});
    // The ends are 10 apart, so a curve that really rises to the middle point has to be longer
    // than that.
    EXPECT_GT(curve.GetLength(), 10.0f);
    // Symmetric about x = 5: half way along is the middle point.
    ExpectNear(curve.GetPointAtDistance(curve.GetLength() * 0.5f), {5, 5}, 1e-3f);
    // Stop is named because the rule used when none is given loops, and would answer the full
    // length with the start.
    ExpectNear(curve.GetPointAtDistance(curve.GetLength(), EndOfPathInstruction::Stop), {10, 0});
    EXPECT_NE(curve.GetLength(), straight.GetLength());
    const VertexPath ring = VertexPath::Smooth(arch, true, 4);
    EXPECT_EQ(ring.NumPoints(), 13) << "three segments of four samples and the first again";
}

TEST(PathCreatorTest, FollowsItsObjectAndItsSettings) {
    Engine e;
    GameObject& o = e.CreateObject("Path");
    auto& creator = o.AddComponent<PathCreator>();
    EXPECT_EQ(creator.GetPointAtDistance(1.0f), (Vec3{})) << "no points: the object's place";
    const std::vector<Vec3> points{{0, 0}, {4, 0}};
    creator.SetPoints(points);
    ExpectNear(creator.GetPointAtDistance(1.0f), {1, 0});
    o.GetTransform().SetPosition({10, 5, 0});
    ExpectNear(creator.GetPointAtDistance(1.0f), {11, 5});
    o.GetTransform().SetLocalScale({2, 2, 2});
    // Length is measured after scaling: 4 local units become 8 in the world.
    EXPECT_FLOAT_EQ(creator.GetLength(), 8.0f);
    creator.SetClosedLoop(true);
    EXPECT_FLOAT_EQ(creator.GetLength(), 16.0f);
    // Closing two points gives a way out and a way back of 8 each. Distance 12 is 4 into the way
    // back, so 4 world units from the start at (10, 5).
    ExpectNear(creator.GetPointAtDistance(12.0f), {14, 5});
}

TEST(PathCreatorTest, RegisteredFieldsTravelWithCopies) {
    Engine e;
    // The component type is registered before anything is copied; the test relies on the
    // registered fields to carry points and the closed flag over.
    RegisterPathTypes(e.GetTypes());
    ASSERT_NE(e.GetTypes().FindComponent("PathCreator"), nullptr);
    GameObject& o = e.CreateObject("Path");
    auto& creator = o.AddComponent<PathCreator>();
    const std::vector<Vec3> points{{0, 0}, {0, 3}};
    creator.SetPoints(points);
    creator.SetClosedLoop(true);
    ExpectNear(creator.GetPointAtDistance(1.0f), {0, 1});
    GameObject& copy = e.Instantiate(o, Vec3{2, 0, 0}, Quat{});
    const auto& copied = *copy.GetComponent<PathCreator>();
    EXPECT_TRUE(copied.IsClosedLoop());
    EXPECT_EQ(copied.GetPoints().size(), 2u);
    // The copied points stay local, so the copy answers from its own place: (0, 1) on the path
    // becomes (2, 1).
    ExpectNear(copied.GetPointAtDistance(1.0f), {2, 1});
}

}  // namespace
