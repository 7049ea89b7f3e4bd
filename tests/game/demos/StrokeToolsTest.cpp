// Free-hand strokes with the pointer: DrawManager's lines and MeshDrawer's strip
// mesh, handed to a Scribble that shows it and makes it solid.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/MeshFilter.h"
#include "game/demos/DrawManager.h"
#include "game/input/Line.h"
#include "game/demos/MeshDrawer.h"
#include "tests/support/GameHarness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using VornGames::MeshDrawer;
using VornGames::Managers::DrawManager;

namespace {

// World (x, y) on screen: 117 pixels a unit around the centre.
engine::Vec2 Screen(float x, float y) { return {540.0f + 117.0f * x, 1170.0f + 117.0f * y}; }

// A finger down at the first world point, one point a frame, up at the last.
std::string Stroke(const std::vector<engine::Vec2>& world) {
    // World (-2, 5) becomes 540 - 234 = 306 and 1170 + 585 = 1755, written as "[306, 1755],".
    std::string points;
    for (const engine::Vec2& w : world) {
        const engine::Vec2 s = Screen(w.x, w.y);
        points += fmt::format("[{}, {}],", s.x, s.y);
    }
    // Drops the comma after the last point, which JSON does not allow. The stroke must have at
    // least one point, because pop_back on an empty string is undefined.
    points.pop_back();
    return R"({"strokes": [{"start": 0, "points": [)" + points + "]}]}";
}

// Loads a scene with a DrawManager and records the strokes it completes. Tests script a stroke
// with Play, advance frames, then compare the recorded point counts and the lines found in the
// scene.
class StrokeTools : public ::testing::Test {
protected:
    // The manager comes from the fixture scene, so subscribing has to follow the load. The
    // parameter lets a derived fixture run on another scene.
    explicit StrokeTools(const char* fixture = "strokes") {
        EXPECT_TRUE(game.Load(gametest::FixturePath(std::string("game/demos/fixtures/") + fixture + ".json")));
        game.Engine().FindObjectOfType<DrawManager>()->OnLineSketchCompleted().Subscribe(&StrokeTools::Completed);
        completed.clear();
    }
    // The body runs while the game member is still alive, since members are destroyed after it.
    // The manager may be missing by then, hence the check before unsubscribing.
    ~StrokeTools() override {
        if (auto* d = game.Engine().FindObjectOfType<DrawManager>()) d->OnLineSketchCompleted().Unsubscribe(&StrokeTools::Completed);
    }
    // Stores -1 for a stroke that ends without a line, which no real point count can equal.
    static void Completed(Line* line) { completed.push_back(line ? static_cast<int>(line->Points.size()) : -1); }
    std::vector<Line*> Lines() { return game.Engine().FindObjectsOfType<Line>(); }

    // Static because the handler is a static function with no fixture to write to. It is shared
    // between tests, so the constructor clears it.
    static inline std::vector<int> completed;  // points of each completed stroke's line
    gametest::GameHarness game;
};

TEST_F(StrokeTools, AStrokeOverTheSurfaceDrawsALineFromTheFrameOfThePressAndEndsOnRelease) {
    game.Play(Stroke({{-2, 5}, {-1.5f, 5}, {-1, 5}, {-0.5f, 5}}));
    game.RunFrames(1);
    ASSERT_EQ(Lines().size(), 1u);
    // One frame has run, so the line already holds the point of the press itself. The remaining
    // three points and the release fit in the six frames that follow.
    EXPECT_EQ(Lines()[0]->Points.size(), 1u);
    EXPECT_TRUE(game.Engine().FindObjectOfType<DrawManager>()->IsSketching());
    game.RunFrames(6);
    EXPECT_EQ(Lines()[0]->Points.size(), 4u);
    EXPECT_EQ(completed, (std::vector<int>{4}));
    EXPECT_FALSE(game.Engine().FindObjectOfType<DrawManager>()->IsSketching());
}

TEST_F(StrokeTools, LeavingTheSurfaceWhileHeldEndsTheStrokeWithoutTheMoveThatLeft) {
    game.Play(Stroke({{-2, 2}, {-2, 1.5f}, {-2, 0.5f}, {-2, 1.5f}}));  // the surface ends at y = 1
    // Three frames deliver y = 2, 1.5 and 0.5. The last lies off the surface and is dropped, so
    // the stroke completes with 2 points while the finger is still down.
    game.RunFrames(3);
    EXPECT_EQ(completed, (std::vector<int>{2}));
    game.RunFrames(4);  // back over it while held: no new stroke without a press
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(StrokeTools, NothingIsDrawnWhileThePinIsHeldAndDrawingResumesAfterwards) {
    // This press takes hold of the pin at (0, 3), so its moves drag and must not draw. Five frames
    // cover the three points and the release, which frees the pin for the next stroke.
    game.Play(Stroke({{0, 3}, {0.3f, 3}, {0.6f, 3}}));
    game.RunFrames(5);
    EXPECT_TRUE(Lines().empty());
    game.Play(Stroke({{-2, 5}, {-1.5f, 5}}));
    game.RunFrames(4);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(completed, (std::vector<int>{2}));
}

TEST_F(StrokeTools, AStrokeWhoseLineIsGoneEndsWithNoneAndLogsNull) {
    game.Play(Stroke({{-2, 5}, {-1.5f, 5}, {-1, 5}}));
    game.RunFrames(2);
    // Capturing starts just before the line is destroyed, so the single "null" counted below comes
    // from the rest of this stroke.
    engine::LogCapture log;
    // Two points are in the line by now. The third point and the release arrive with no line to
    // take them, and the manager must still complete the stroke, once, with a null line.
    game.Engine().Destroy(&Lines()[0]->GetGameObject());
    game.RunFrames(3);
    EXPECT_EQ(completed, (std::vector<int>{-1}));
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "null"), 1);
}

// The same tests' setup on a scene that lacks the reader DrawManager asks about held objects;
// without one, drawing must not be blocked.
class StrokeToolsWithoutReader : public StrokeTools {
protected:
    StrokeToolsWithoutReader() : StrokeTools("strokes_no_reader") {}
};

TEST_F(StrokeToolsWithoutReader, DrawManagerDrawsAsIfNothingWereHeld) {
    game.Play(Stroke({{-2, 5}, {-1.5f, 5}, {-1, 5}}));
    game.RunFrames(5);
    EXPECT_EQ(completed, (std::vector<int>{3}));
}

TEST_F(StrokeTools, TheStripGrowsInPairsLeftAndRightOfTravelAndTheScribbleShowsAndCollidesWithIt) {
    std::shared_ptr<engine::Mesh> drawn;
    game.Play(Stroke({{-2, -5}, {-1.5f, -5}, {-1, -5}}));
    game.RunFrames(1);
    const auto* strips = game.Engine().Find("Strips")->GetComponent<engine::MeshFilter>();
    // Taken while the stroke is still running, because the MeshFilter gives the mesh up at the
    // end. Holding the shared pointer lets the later checks prove that the Scribble got this same
    // mesh and not a copy.
    drawn = strips->GetSharedMesh();
    ASSERT_TRUE(drawn);
    // The strip starts with four vertices at the press, and each far enough move adds a pair: 4 +
    // 2 + 2 = 8 for the three points.
    EXPECT_EQ(drawn->VertexCount(), 4);
    EXPECT_TRUE(drawn->IsDynamic());
    game.RunFrames(4);
    ASSERT_EQ(drawn->VertexCount(), 8);
    // Two triangles a segment, six in all. The first four vertices have their own index order (0,
    // 3, 1 and 1, 3, 2); later segments join the previous pair to the new one, as 2, 4, 3 and 3,
    // 4, 5 do for vertices 4 and 5.
    EXPECT_EQ(drawn->GetTriangles(), (std::vector<int>{0, 3, 1, 1, 3, 2, 2, 4, 3, 3, 4, 5, 4, 6, 5, 5, 6, 7}));
    const auto& v = drawn->GetVertices();
    // Vertices 4 and 5 are the pair for the second point, (-1.5, -5), set 0.1 to either side: the
    // even index on the left, the odd one on the right.
    EXPECT_NEAR(v[4].x, -1.5f, 1e-4f);
    EXPECT_NEAR(v[4].y, -4.9f, 1e-4f);  // left of travel to the right: above
    EXPECT_NEAR(v[5].y, -5.1f, 1e-4f);
    EXPECT_EQ(drawn->GetUVs().size(), 8u);

    EXPECT_FALSE(strips->GetSharedMesh());  // handed on
    const auto* scribble = game.Engine().Find("Scribble")->GetComponent<engine::MeshFilter>();
    EXPECT_EQ(scribble->GetSharedMesh(), drawn);
    // The ray runs along z through x = -1.25, halfway between the second and third points, so it
    // needs a collider built from the grown strip and not just from its start. The mask lets it
    // hit layer 12 alone.
    const engine::RaycastHit3D hit =
        engine::Physics3D::Of(game.Engine()).Raycast({-1.25f, -5.0f, -10.0f}, {0, 0, 1}, 50.0f, 1u << 12);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetGameObject().GetName(), "Scribble");
}

TEST_F(StrokeTools, AStripThatNeverMovesFarEnoughIsHandedOnAsFourCoincidentVertices) {
    // The finger gets 0.1 and then 0.15 away from the press, too little to add a pair, whereas the
    // steps of 0.5 in the previous test do.
    game.Play(Stroke({{-2, -5}, {-1.9f, -5}, {-1.85f, -5}}));
    game.RunFrames(5);
    const auto mesh = game.Engine().Find("Scribble")->GetComponent<engine::MeshFilter>()->GetSharedMesh();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->VertexCount(), 4);
    // The four starting vertices were never spread out, so the mesh has no area; it is still
    // handed on.
    EXPECT_EQ(mesh->GetVertices()[0], mesh->GetVertices()[3]);
}

}  // namespace
