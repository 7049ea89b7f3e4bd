/*
 * Checks a recorded draw list in two ways: by reading its vertices, indices and commands directly,
 * and by rasterising it to a surface and reading pixels back. Each test fills a list, then either
 * measures its triangles or renders it over a plain background, so the list has to be complete
 * before it is handed on. The geometric tests catch wrong triangulation, while the pixel tests
 * cover feathering, clipping and tinting. Pixel coordinates are logical ones with y up, as PixelAt
 * expects.
 */
#include "RenderFixture.h"

#include "engine/render/DrawList.h"

using namespace engine;
using namespace rendertest;

namespace {

// Suits lists without image commands, because the image store it passes is empty; the image test
// below renders with a store of its own.
SurfacePtr Render(const DrawList& list, Color background = {0, 0, 0, 1}) {
    ImageStore images;
    std::string error;
    SurfacePtr s = RenderToSurface(list, images, background, error);
    EXPECT_TRUE(s) << error;
    return s;
}

// Sums half the absolute cross product of each triangle's edges. Indices count from their
// command's firstVertex, so that offset is added before a vertex is looked up. Winding does not
// matter, but overlapping triangles count twice, so a bad triangulation shows as too much area.
// For (0,0), (100,0), (100,100) the result is 100 * 100 / 2 = 5000, half of the square case.
float FillArea(const DrawList& list) {
    float area = 0.0f;
    for (const DrawCommand& cmd : list.Commands()) {
        for (std::uint32_t k = 0; k + 2 < cmd.indexCount; k += 3) {
            const auto& v = list.Vertices();
            const auto at = [&](std::uint32_t i) { return v[cmd.firstVertex + static_cast<std::uint32_t>(list.Indices()[cmd.firstIndex + i])]; };
            const DrawVertex a = at(k), b = at(k + 1), c = at(k + 2);
            if (a.color.a < 1.0f || b.color.a < 1.0f || c.color.a < 1.0f) continue;  // the fringe
            area += std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                              (c.position.x - a.position.x) * (b.position.y - a.position.y)) * 0.5f;
        }
    }
    return area;
}

TEST(DrawList, ConcavePolygonsFillExactlyTheirArea) {
    struct Case {
        const char* name;
        std::vector<Vec2> points;
        float area;
    };
    // The expected areas are a bounding square less its notch: the L is 200 * 200 - 100 * 100 =
    // 30000, the U is 300 * 300 - 100 * 200 = 70000.
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 10000.0f},
        {"clockwise L", {{0, 0}, {0, 200}, {100, 200}, {100, 100}, {200, 100}, {200, 0}}, 30000.0f},
        {"U", {{0, 0}, {300, 0}, {300, 300}, {200, 300}, {200, 100}, {100, 100}, {100, 300}, {0, 300}}, 70000.0f},
    };
    for (const Case& c : cases) {
        DrawList list;
        // Without a fringe the triangles should cover just the outline, so the area can be
        // compared directly.
        list.SetFeather(0.0f);
        list.AddPolygon(c.points, {1, 1, 1, 1});
        EXPECT_NEAR(FillArea(list), c.area, 1.0f) << c.name;
    }
    DrawList degenerate;
    const Vec2 line[] = {{0, 0}, {10, 0}, {20, 0}};
    degenerate.AddPolygon(line, {1, 1, 1, 1});
    EXPECT_TRUE(degenerate.Empty()) << "a polygon without area draws nothing";
}

TEST(DrawList, TheFringeFadesOutsideAndKeepsTheInsideSolid) {
    DrawList list;
    list.SetFeather(2.0f);
    list.AddRect({100, 100, 200, 200}, {1, 1, 1, 1});
    SurfacePtr s = Render(list);
    // The rectangle spans 100 to 300 on both axes. Row 200 is halfway up, so the samples here
    // depend on the left edge alone.
    EXPECT_EQ(PixelAt(s.get(), 101, 200), (Rgba{255, 255, 255, 255}));
    const Rgba edge = PixelAt(s.get(), 100, 200);
    // The bounds are wide because the edge pixel must be a blend, whatever its exact coverage.
    EXPECT_GT(edge.r, 30);
    EXPECT_LT(edge.r, 230);
    EXPECT_EQ(PixelAt(s.get(), 97, 200), (Rgba{0, 0, 0, 255}));
}

TEST(DrawList, ClipRectanglesNestAndCut) {
    DrawList list;
    list.PushClipRect({0, 0, 540, 2340});
    list.PushClipRect({0, 1170, 1080, 1170});  // with the first: the top-left quarter
    list.AddRect({0, 0, 1080, 2340}, {1, 0, 0, 1});
    list.PopClipRect();
    list.AddRect({0, 0, 1080, 100}, {0, 1, 0, 1});
    list.PopClipRect();
    list.AddRect({1000, 0, 80, 100}, {0, 0, 1, 1});
    SurfacePtr s = Render(list);
    // Both clips together leave x 0 to 540 and y 1170 to 2340. The sample at x 800 fails the first
    // clip, and the one at y 1000 fails the second.
    EXPECT_EQ(PixelAt(s.get(), 100, 2000), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(s.get(), 800, 2000), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(s.get(), 100, 1000), (Rgba{0, 0, 0, 255}));
    // After one pop the outer clip still holds, so green stops at x 540; after the second pop blue
    // can be drawn at x 1040.
    EXPECT_EQ(PixelAt(s.get(), 100, 50), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(s.get(), 700, 50), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(s.get(), 1040, 50), (Rgba{0, 0, 255, 255}));
    // Each rectangle was added under a different clip, so they cannot share a command.
    EXPECT_EQ(list.Commands().size(), 3u);
}

TEST(DrawList, ImagesDrawTintedAndClearKeepsCapacity) {
    ImageStore images;
    SurfacePtr img(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(img.get(), nullptr, SDL_MapRGBA(img->format, 255, 255, 255, 255));
    const ImageId id = images.Add(std::move(img));
    DrawList list;
    list.AddImage(id, ScreenRect{100, 100, 200, 200}, {1, 1, 0, 1});
    list.AddImage(kNoImage, ScreenRect{400, 400, 10, 10}, {1, 1, 1, 1});  // no image: nothing
    std::string error;
    SurfacePtr s = RenderToSurface(list, images, {0, 0, 0, 1}, error);
    ASSERT_TRUE(s) << error;
    // White texels times the tint (1, 1, 0) give yellow.
    EXPECT_EQ(PixelAt(s.get(), 200, 200), (Rgba{255, 255, 0, 255}));

    // Clear must drop the contents but keep the storage, so that refilling the list need not
    // allocate again.
    const std::size_t capacity = list.Vertices().capacity();
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(list.Vertices().capacity(), capacity);
}

}  // namespace
