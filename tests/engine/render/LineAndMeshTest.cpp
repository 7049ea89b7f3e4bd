/*
 * Draws lines and meshes in a headless engine and compares single pixels of the picture with
 * expected colours. A test sets up its components and calls Frame(), which runs one engine frame
 * and renders it to a surface; At() then finds the pixel under a world point through the camera. A
 * surface is a snapshot, so each change needs a new Frame() before it can be seen. The background
 * is pure blue, so a white or green pixel shows that something was drawn there.
 */
#include "RenderFixture.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};

class LinesAndMeshes : public RenderFixture {};

TEST_F(LinesAndMeshes, LinesHaveTheirWidthRoundJoinsAndRoundCaps) {
    auto& line = e.CreateObject("Line").AddComponent<LineRenderer>();
    line.SetWidth(0.4f);
    line.SetColor({1, 1, 1, 1});
    const Vec3 points[] = {{-3, 0, 0}, {0, 0, 0}, {0, 3, 0}};
    line.SetPositions(points);
    SurfacePtr s = Frame();
    // The half-width is 0.2, so on the horizontal stretch 0.15 above the centre is inside and 0.25
    // is outside.
    EXPECT_EQ(At(s.get(), {-1.5f, 0.15f}), kWhite) << "inside the half-width";
    EXPECT_EQ(At(s.get(), {-1.5f, 0.25f}), kBackgroundRgba) << "beyond it";
    // The line turns upwards at the origin, so the outer corner is at the lower right. This point
    // is 0.17 from the joint: within the 0.2 radius, but beyond a straight cut from (0, -0.2) to
    // (0.2, 0). The next is 0.25 away, which only a mitre reaching (0.2, -0.2) would cover.
    EXPECT_EQ(At(s.get(), {0.12f, -0.12f}), kWhite) << "the outer corner of the join is rounded, not cut";
    EXPECT_EQ(At(s.get(), {0.18f, -0.18f}), kBackgroundRgba) << "and not mitred";
    EXPECT_EQ(At(s.get(), {-3.15f, 0.0f}), kWhite) << "a round cap past the end";
    // About 0.23 from the end point, outside the round cap, though a square cap reaching to x =
    // -3.2 would cover it.
    EXPECT_EQ(At(s.get(), {-3.17f, 0.15f}), kBackgroundRgba) << "the cap is round, not square";
}

TEST_F(LinesAndMeshes, PositionsAreWorldPointsOrLocalToTheObject) {
    GameObject& o = e.CreateObject("Stroke");
    o.GetTransform().SetPosition({2, 2, 0});
    auto& line = o.AddComponent<LineRenderer>();
    line.SetColor({1, 1, 1, 1});
    line.SetWidth(0.3f);
    // The count makes room for the points; SetPosition only fills places that exist.
    line.SetPositionCount(2);
    line.SetPosition(0, {-1, 0, 0});
    line.SetPosition(1, {1, 0, 0});
    line.SetPosition(5, {9, 9, 9});  // out of range: ignored
    EXPECT_EQ(line.GetPositionCount(), 2);
    EXPECT_EQ(line.GetPosition(7), Vec3{});

    SurfacePtr s = Frame();
    // World space is the starting state: the stroke runs from x = -1 to 1 at y = 0 in spite of the
    // object's position. Made local, the same points are moved by (2, 2) and run from x = 1 to 3
    // at y = 2, so the two samples swap colours.
    EXPECT_EQ(At(s.get(), {0.5f, 0}), kWhite);
    EXPECT_EQ(At(s.get(), {2.5f, 2}), kBackgroundRgba);
    line.SetUseWorldSpace(false);
    s = Frame();
    EXPECT_EQ(At(s.get(), {0.5f, 0}), kBackgroundRgba);
    EXPECT_EQ(At(s.get(), {2.5f, 2}), kWhite);

    // A negative count is taken as zero.
    line.SetPositionCount(-3);
    EXPECT_EQ(line.GetPositionCount(), 0);
    s = Frame();  // an empty line draws nothing and does not fail
    EXPECT_EQ(At(s.get(), {2.5f, 2}), kBackgroundRgba);
}

// A zigzag as a mouse draws it: smoothing rounds its sharp tips in the picture
// while the positions, which the game measures, stay where they were set.
TEST_F(LinesAndMeshes, SmoothingRoundsThePictureAndKeepsThePositionsAndTheEnds) {
    auto& line = e.CreateObject("Stroke").AddComponent<LineRenderer>();
    line.SetWidth(0.2f);
    line.SetColor({1, 1, 1, 1});
    const Vec3 zigzag[] = {{-2, 0, 0}, {-1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    line.SetPositions(zigzag);
    // With a half-width of 0.1, the tip sample lies just under the corner at (-1, 1), and the end
    // sample is 0.05 past the first point, where only the cap reaches.
    const Vec3 tip{-1, 0.98f, 0}, end{-2.05f, 0, 0};
    SurfacePtr s = Frame();
    EXPECT_EQ(At(s.get(), tip), kWhite) << "unsmoothed, the tip is drawn";

    line.SetSmoothing(2);
    s = Frame();
    EXPECT_EQ(At(s.get(), tip), kBackgroundRgba) << "the sharp tip is cut off the picture";
    EXPECT_EQ(At(s.get(), {-1, 0.75f, 0}), kWhite) << "and drawn as a rounded crest below it";
    EXPECT_EQ(At(s.get(), end), kWhite) << "the stroke still starts where it was drawn";
    EXPECT_EQ(At(s.get(), {2.05f, 0, 0}), kWhite) << "and ends there";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(line.GetPosition(i), zigzag[i]) << "position " << i;

    line.SetLoop(true);  // a closed outline is smoothed round its join too, without failing
    s = Frame();
    // The closing edge runs from (2, 0) back to (-2, 0), straight through the origin.
    EXPECT_EQ(At(s.get(), {0, 0, 0}), kWhite);
}

class Dissolve : public RenderFixture {
protected:
    Dissolve() {
        GameObject& plank = e.CreateObject("Plank");
        plank.AddComponent<MeshFilter>().SetSharedMesh(Mesh::Quad({4, 1}));
        renderer_ = &plank.AddComponent<MeshRenderer>();
        renderer_->SetMaterial(MeshMaterial::Dissolve);
        renderer_->SetColor({1, 1, 1, 1});
    }
    // The block must be handed over again after each change: the renderer keeps its own copy, so
    // setting block_ alone would leave the picture as it was.
    Rgba CentreAt(float threshold) {
        block_.SetFloat(MeshRenderer::kAlphaThreshold, threshold);
        renderer_->SetPropertyBlock(block_);
        SurfacePtr s = Frame();
        return At(s.get(), {0, 0});
    }
    // Not owned: the component belongs to the plank in the fixture's engine.
    MeshRenderer* renderer_ = nullptr;
    MaterialPropertyBlock block_;
};

TEST_F(Dissolve, TheThresholdFadesThePlankOut) {
    EXPECT_EQ(CentreAt(0.0f), kWhite);
    EXPECT_FLOAT_EQ(renderer_->EffectiveColor().a, 1.0f);

    const Rgba half = CentreAt(0.5f);
    EXPECT_FLOAT_EQ(renderer_->EffectiveColor().a, 0.5f);
    EXPECT_GT(half.b, 128) << "the background shows through";
    // Plain half-transparent white over blue would leave blue at 255, so this bound also asks for
    // a tint from the material.
    EXPECT_LT(half.b, 250);
    EXPECT_GT(half.r, 40) << "and so does the burning plank";

    EXPECT_EQ(CentreAt(1.0f), kBackgroundRgba);
    EXPECT_EQ(CentreAt(2.5f), kBackgroundRgba) << "past 1 it stays burnt out";
}

TEST_F(Dissolve, TheBlockIsCopiedAndOnlyTheDissolveMaterialReadsIt) {
    block_.SetFloat(MeshRenderer::kAlphaThreshold, 1.0f);
    renderer_->SetPropertyBlock(block_);
    block_.SetFloat(MeshRenderer::kAlphaThreshold, 0.0f);  // a shared scratch block, changed after use
    EXPECT_FLOAT_EQ(renderer_->EffectiveColor().a, 0.0f);
    MaterialPropertyBlock read;
    renderer_->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat(MeshRenderer::kAlphaThreshold), 1.0f);
    EXPECT_FLOAT_EQ(read.GetFloat("_Missing"), 0.0f);

    // The threshold of 1 is still in the renderer's block, yet alpha returns to 1 because Unlit
    // does not read it.
    renderer_->SetMaterial(MeshMaterial::Unlit);
    EXPECT_FLOAT_EQ(renderer_->EffectiveColor().a, 1.0f);
    read.SetColor(MeshRenderer::kColor, {1, 0, 0, 1});
    renderer_->SetPropertyBlock(read);
    EXPECT_EQ(renderer_->EffectiveColor(), (Color{1, 0, 0, 1})) << "a block colour overrides the material's";
}

TEST_F(LinesAndMeshes, DynamicMeshesShowVertexColoursAndSkipBadTriangles) {
    GameObject& o = e.CreateObject("Strip");
    auto& filter = o.AddComponent<MeshFilter>();
    auto& mr = o.AddComponent<MeshRenderer>();
    mr.SetColor({1, 1, 1, 1});
    Mesh& mesh = filter.GetMesh();
    mesh.MarkDynamic();
    const Vec3 v[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const Color c[] = {{0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
    // The first two triangles share the diagonal from vertex 0 to 2 and make up the square.
    // Dropping the third must not cost them, so the samples below take one point on each side of
    // that diagonal.
    const int tris[] = {0, 1, 2, 0, 2, 3, 0, 2, 99};  // the last names a missing vertex
    mesh.SetVertices(v);
    mesh.SetColors(c);
    mesh.SetTriangles(tris);
    SurfacePtr s = Frame();
    EXPECT_EQ(At(s.get(), {0.5f, -0.5f}), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(At(s.get(), {-0.5f, 0.5f}), (Rgba{0, 255, 0, 255}));

    // Growing the mesh between frames is seen in the next frame.
    const Vec3 moved[] = {{2, 2}, {3, 2}, {3, 3}, {2, 3}};
    // Only the vertices are replaced. There are still four, so the colours and triangles set
    // before go on fitting them.
    mesh.SetVertices(moved);
    s = Frame();
    EXPECT_EQ(At(s.get(), {0.5f, -0.5f}), kBackgroundRgba);
    EXPECT_EQ(At(s.get(), {2.5f, 2.5f}), (Rgba{0, 255, 0, 255}));
}

}  // namespace
