/*
 * Renders the last frame to a surface or a PNG file and checks its pixels, with a red ball in the
 * middle of a 1080 x 2340 screen. Saving and rendering both work from what the renderer kept of
 * its last frame, so a test runs a frame first unless it wants the empty state. Layers add shapes
 * in logical pixels with y up, the same coordinates PixelAt() reads.
 */
#include "RenderFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "tests/support/TempFolder.h"

#include <SDL_image.h>

#include <array>
#include <filesystem>

using namespace engine;
using namespace rendertest;

namespace {

// The ball stays at the origin, where the camera looks, so its centre is pixel (540, 1170), while
// (3, 3) near the corner shows the background.
class Screenshots : public RenderFixture {
protected:
    Screenshots() {
        auto& ball = e.CreateObject("Ball").AddComponent<SpriteRenderer>();
        ball.SetShape(SpriteShape::Circle);
        ball.SetColor({1, 0, 0, 1});
        ball.SetSize({2, 2});
    }

    testsupport::TempFolder dir{"brimful-render"};
};

TEST_F(Screenshots, APngOfTheLastFrameHeadless) {
    e.RunFrame();
    std::string error;
    const auto file = dir / "shot.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file, error)) << error;
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    // A loaded PNG may have another pixel layout; PixelAt() reads four bytes per pixel in the
    // order R, G, B, A.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(rgba->w, 1080);
    ASSERT_EQ(rgba->h, 2340);
    EXPECT_EQ(PixelAt(rgba.get(), 540, 1170), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(rgba.get(), 3, 3), kBackgroundRgba);
}

// The file is drawn a band of rows at a time: shapes across the bands' edges, a
// translucent panel over the whole screen and a clip crossing a band come out
// exactly as in one whole frame.
TEST_F(Screenshots, TheFileHoldsExactlyTheWholeFrameThoughItIsDrawnInBands) {
    // The shapes are translucent so that a row drawn twice, or left out, changes the blended
    // colour. The clip keeps only x 100 to 800 and y 200 to 300 of the full-screen rectangle, and
    // it crosses the circle.
    renderer.AddLayer([](Engine&, DrawList& list) {
        list.AddRoundedRect({20, 30, 1040, 2280}, 120, {0.9f, 0.95f, 1, 0.2f});
        list.AddCircle({540, 240}, 170.5f, {0, 0.4f, 1, 0.7f});
        const std::array<Vec2, 3> sliver{Vec2{10, 5}, Vec2{1070, 2335}, Vec2{30, 2330}};
        list.AddConvexPolygon(sliver, {1, 1, 0, 0.5f});
        list.PushClipRect({100, 200, 700, 100});
        list.AddRect({0, 0, 1080, 2340}, {0, 1, 0, 0.5f});
        list.PopClipRect();
    });
    e.RunFrame();
    std::string error;
    const auto file = dir / "bands.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file, error)) << error;
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    SurfacePtr shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // No frame is run in between, so both pictures come from the same draw list.
    SurfacePtr whole = RenderToSurface(renderer.LastFrame(), renderer.GetImages(), renderer.LastBackground(), error);
    ASSERT_TRUE(whole) << error;
    int differing = 0;
    for (int y = 0; y < 2340; ++y)
        for (int x = 0; x < 1080; ++x) differing += PixelAt(shot.get(), x, y) != PixelAt(whole.get(), x, y);
    EXPECT_EQ(differing, 0);
}

TEST_F(Screenshots, AnUnwritablePathIsOneLineNamingTheFile) {
    e.RunFrame();
    std::string error;
    // The folder "missing" is never created, so the file cannot be opened.
    const auto file = dir / "missing" / "shot.png";
    EXPECT_FALSE(renderer.SaveScreenshot(file, error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST_F(Screenshots, BeforeAnyFrameTheShotIsBlack) {
    std::string error;
    // Frame() would run a frame first, so the renderer's initial state is rendered directly.
    SurfacePtr s = RenderToSurface(renderer.LastFrame(), renderer.GetImages(), renderer.LastBackground(), error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(PixelAt(s.get(), 540, 1170), (Rgba{0, 0, 0, 255}));
}

TEST_F(Screenshots, LayersDrawOverTheWorldAndTheBackgroundFollowsTheCamera) {
    renderer.AddLayer([](Engine&, DrawList& list) { list.AddRect({500, 1130, 80, 80}, {0, 1, 0, 1}); });
    camera->SetBackgroundColor({1, 1, 1, 1});
    SurfacePtr s = Frame();
    EXPECT_EQ(PixelAt(s.get(), 540, 1170), (Rgba{0, 255, 0, 255})) << "the UI layer is on top of the sprite";
    // The layer's square ends at y = 1210; this pixel at 1270 is above it but still on the ball.
    EXPECT_EQ(PixelAt(s.get(), 540, 1170 + 100), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(s.get(), 3, 3), (Rgba{255, 255, 255, 255}));
}

TEST_F(Screenshots, WithoutACameraOnlyTheLayersShow) {
    // The ball is still active, but with no active camera neither it nor the blue background is
    // drawn, and the screen falls back to black.
    camera->GetGameObject().SetActive(false);
    renderer.AddLayer([](Engine&, DrawList& list) { list.AddRect({0, 0, 10, 10}, {0, 1, 0, 1}); });
    SurfacePtr s = Frame();
    EXPECT_EQ(PixelAt(s.get(), 540, 1170), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(s.get(), 5, 5), (Rgba{0, 255, 0, 255}));
}

}  // namespace
