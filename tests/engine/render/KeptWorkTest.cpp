// The work a frame keeps or skips: tessellations of unchanged sprites, the
// screenshot's surface, and headless frames nobody reads. Kept work must never
// show a stale picture.

#include "RenderFixture.h"

#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

using KeptWork = RenderFixture;

// Leaves the size at its default; a test that needs a known extent sets it on the returned sprite.
SpriteRenderer& Disc(Engine& e, Vec3 at, Color color) {
    GameObject& o = e.CreateObject("Disc");
    o.GetTransform().SetPosition(at);
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.SetShape(SpriteShape::Circle);
    sprite.SetColor(color);
    return sprite;
}

TEST_F(KeptWork, ARestingSpriteIsCopiedAndAnyChangeIsDrawnAfresh) {
    SpriteRenderer& disc = Disc(e, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    SurfacePtr first = Frame();
    // This is a copy, because LastFrame refers to the renderer's own list, which later frames
    // replace.
    const std::vector<DrawVertex> drawn = renderer.LastFrame().Vertices();
    SurfacePtr again = Frame();
    EXPECT_EQ(renderer.LastFrame().Vertices().size(), drawn.size()) << "the same triangles, kept";
    EXPECT_EQ(At(again.get(), {0, 0, 0}), (Rgba{255, 0, 0, 255}));

    // Each change shows in the next frame: place, colour, size, shape.
    disc.GetTransform().SetPosition({2.0f, 0.0f, 0.0f});
    SurfacePtr moved = Frame();
    EXPECT_EQ(At(moved.get(), {0, 0, 0}), kBackgroundRgba);
    EXPECT_EQ(At(moved.get(), {2, 0, 0}), (Rgba{255, 0, 0, 255}));
    disc.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    EXPECT_EQ(At(Frame().get(), {2, 0, 0}), (Rgba{0, 255, 0, 255}));
    disc.SetSize({3.0f, 3.0f});
    // Size 3 means a radius of 1.5, so the disc centred on x 2 now reaches x 3.5.
    EXPECT_EQ(At(Frame().get(), {3.2f, 0, 0}), (Rgba{0, 255, 0, 255}));
    disc.SetShape(SpriteShape::Box);
    // The point lies 1.4 from the centre on both axes, about 1.98 away: outside the radius of 1.5
    // but inside the box's half-width of 1.5.
    EXPECT_EQ(At(Frame().get(), {3.4f, 1.4f, 0}), (Rgba{0, 255, 0, 255})) << "a corner the disc did not cover";
    camera->GetTransform().SetPosition({2.0f, 0.0f, -10.0f});
    // At projects through the moved camera, so this is now the screen's centre. Triangles kept
    // from the old view would sit 2 units to the right, and with a half-width of 1.5 they would
    // miss it.
    EXPECT_EQ(At(Frame().get(), {2, 0, 0}), (Rgba{0, 255, 0, 255})) << "through a moved camera";
}

TEST_F(KeptWork, AKeptScreenshotSurfaceShowsOnlyTheFrameItWasLastGiven) {
    Disc(e, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    e.RunFrame();
    SoftwareFrame frame;
    std::string error;
    const SDL_Surface* red = frame.Render(renderer.LastFrame(), renderer.GetImages(), renderer.LastBackground(), error);
    ASSERT_TRUE(red) << error;
    // This pixel has to be read before the next Render call, which draws over the same surface and
    // so changes what red points at.
    EXPECT_EQ(At(const_cast<SDL_Surface*>(red), {0, 0, 0}), (Rgba{255, 0, 0, 255}));
    const SDL_Surface* empty = frame.Render(DrawList{}, renderer.GetImages(), {0.0f, 1.0f, 0.0f, 1.0f}, error);
    ASSERT_EQ(empty, red) << "the same surface";
    EXPECT_EQ(At(const_cast<SDL_Surface*>(empty), {0, 0, 0}), (Rgba{0, 255, 0, 255})) << "no trace of the last frame";
}

TEST_F(KeptWork, AHeadlessRunThatReadsNoFrameBuildsNone) {
    Disc(e, {0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    // The engine still runs its frames; just the building of draw lists is switched off.
    renderer.SetFramesWanted(false);
    e.RunFrames(3);
    EXPECT_TRUE(renderer.LastFrame().Empty());
    renderer.SetFramesWanted(true);  // a screenshot is wanted after all
    // Frame runs one more engine frame, which builds the list that the skipped frames left empty.
    EXPECT_EQ(At(Frame().get(), {0, 0, 0}), (Rgba{255, 0, 0, 255}));
}

}  // namespace
