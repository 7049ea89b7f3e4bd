/*
 * Builds small canvases, runs one engine frame, renders the resulting draw list to a surface in
 * memory and checks single pixels of it. Test coordinates have their origin at the lower left, as
 * the UI does, and PixelAt turns them into surface rows. The camera clears to pure blue, so blue
 * means that nothing was drawn at that point. Boxes are placed by screen position even when
 * nested, which lets a test read its sample points straight from the numbers it passed in.
 */
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTextures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
// Lets a failed comparison print the colours as numbers.
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// Surface rows run from the top down while y counts from the bottom, so y = 0 reads row h - 1. The
// pitch is the length of a row in bytes and may exceed 4 * width. Four bytes a pixel in the order
// red, green, blue, alpha are assumed; alpha is ignored. The point must lie inside the surface, as
// nothing checks it.
Rgb PixelAt(SDL_Surface* s, int x, int y) {
    const auto* p = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

class Drawing : public ::testing::Test {
protected:
    // Declared first because members are initialised in order and the subsystems below are added
    // to it.
    engine::Engine engine;
    engine::Renderer& renderer = engine.AddSubsystem<engine::Renderer>();
    engine::Input& input = engine.AddSubsystem<engine::Input>();
    engine::Ui& ui = engine.AddSubsystem<engine::Ui>(engine);

    Drawing() {
        engine::GameObject& cam = engine.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.GetTransform().SetPosition({0, 0, -10});
        // The same blue as kBlue, here as floats from 0 to 1; the two must be changed together.
        cam.AddComponent<engine::Camera>().SetBackgroundColor({0, 0, 1, 1});
    }

    // The object is created with a RectTransform in place of a plain transform. The cast to a
    // reference throws if it is anything else.
    RectTransform& Canvas(int order) {
        engine::GameObject& o = engine.CreateObject("Canvas", std::make_unique<RectTransform>(), nullptr);
        o.AddComponent<engine::Canvas>().SetSortingOrder(order);
        return dynamic_cast<RectTransform&>(o.GetTransform());
    }
    // A rectangle with its lower left corner at `at` on the screen.
    RectTransform& Box(RectTransform& parent, Vec2 at, Vec2 size) {
        engine::GameObject& o = engine.CreateObject("Box", std::make_unique<RectTransform>(), &parent);
        auto& rt = dynamic_cast<RectTransform&>(o.GetTransform());
        // With both anchors on one point the size delta is the full size, and with the pivot at
        // {0, 0} the position is that of the lower left corner.
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(size);
        // Sets the world position, not one relative to the parent: the yellow box inside the view
        // at {700, 100} is given as {700, 250} and starts at x = 700 on the screen.
        rt.SetPosition({at.x, at.y, 0});
        return rt;
    }
    engine::Image& Paint(RectTransform& rt, Color c) {
        auto& image = rt.GetGameObject().AddComponent<engine::Image>();
        image.SetColor(c);
        return image;
    }
    engine::SurfacePtr Frame() {
        engine.RunFrame();
        std::string error;
        engine::SurfacePtr s = engine::RenderToSurface(renderer.LastFrame(), renderer.GetImages(), renderer.LastBackground(), error);
        // An EXPECT, since the ASSERT macros cannot be used in a function that returns a value.
        EXPECT_TRUE(s) << error;
        return s;
    }
    static constexpr Rgb kBlue{0, 0, 255};
};

TEST_F(Drawing, ImagesFillsMasksAndCanvasOrder) {
    RectTransform& top = Canvas(1);
    RectTransform& bottom = Canvas(0);  // made later, drawn first
    // Covers x from 100 to 300, and the white box on the other canvas 250 to 350. They overlap at
    // x = 280, where the order of the canvases decides.
    Paint(Box(bottom, {100, 100}, {200, 200}), {1, 0, 0, 1});
    Paint(Box(top, {250, 100}, {100, 100}), {1, 1, 1, 1});
    engine::Image& half = Paint(Box(bottom, {400, 100}, {200, 200}), {0, 1, 0, 1});
    half.SetType(engine::ImageType::Filled);
    // Fills from the left: of x 400 to 600 the part up to 500 is green, so 450 is painted and 550
    // is background.
    half.SetFillAmount(0.5f);
    // The mask ends at y = 300 while both boxes in it reach from 250 to 450. Yellow is thus seen
    // at 280 and gone at 320; cyan opts out and is still there at 400.
    RectTransform& view = Box(bottom, {700, 100}, {200, 200});
    view.GetGameObject().AddComponent<engine::RectMask2D>();
    Paint(Box(view, {700, 250}, {100, 200}), {1, 1, 0, 1});
    Paint(Box(view, {800, 250}, {100, 200}), {0, 1, 1, 1}).SetMaskable(false);

    engine::SurfacePtr s = Frame();
    EXPECT_EQ(PixelAt(s.get(), 150, 150), (Rgb{255, 0, 0}));
    EXPECT_EQ(PixelAt(s.get(), 280, 150), (Rgb{255, 255, 255})) << "the higher canvas is on top";
    EXPECT_EQ(PixelAt(s.get(), 450, 200), (Rgb{0, 255, 0}));
    EXPECT_EQ(PixelAt(s.get(), 550, 200), kBlue) << "the unfilled half";
    EXPECT_EQ(PixelAt(s.get(), 750, 280), (Rgb{255, 255, 0}));
    EXPECT_EQ(PixelAt(s.get(), 750, 320), kBlue) << "cut by the mask";
    EXPECT_EQ(PixelAt(s.get(), 850, 400), (Rgb{0, 255, 255})) << "not maskable: drawn past the mask";
}

TEST_F(Drawing, ARawImageRepeatsItsTexture) {
    RectTransform& canvas = Canvas(0);
    // A black left half, a white right half.
    engine::SurfacePtr texture(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < 16; ++y) {
        // The pitch counts bytes, so the row address is worked out on a byte pointer before the
        // cast to 32-bit pixels.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(texture->pixels) + y * texture->pitch);
        for (int x = 0; x < 16; ++x) row[x] = SDL_MapRGBA(texture->format, x < 8 ? 0 : 255, x < 8 ? 0 : 255, x < 8 ? 0 : 255, 255);
    }
    engine.RunFrame();  // the UI finds the renderer
    ASSERT_NE(ui.GetTextures(), nullptr);
    // Hands the surface over, so `texture` must not be used after this line.
    ui.GetTextures()->Add("stripes", std::move(texture));

    auto& raw = Box(canvas, {100, 100}, {800, 100}).GetGameObject().AddComponent<engine::RawImage>();
    raw.SetTexture("stripes");
    // u runs from 0.5 to 2.5 over 800 pixels, so half a texture is 200 pixels wide.
    raw.SetUvRect({0.5f, 0, 2, 1});  // starts halfway: white, black, white, black
    engine::SurfacePtr s = Frame();
    // The stripes start at 100, 300, 500 and 700, and each sample lies 50 pixels into its stripe,
    // well away from the edges where colours could blend.
    const int centres[] = {150, 350, 550, 750};
    for (int i = 0; i < 4; ++i) {
        const int v = i % 2 == 0 ? 255 : 0;
        EXPECT_EQ(PixelAt(s.get(), centres[i], 150), (Rgb{v, v, v})) << "quarter " << i;
    }
}

TEST_F(Drawing, ALabelDrawsItsText) {
    RectTransform& canvas = Canvas(0);
    auto& label = Box(canvas, {100, 1000}, {600, 200}).GetGameObject().AddComponent<engine::UiText>();
    label.SetText("<b>Rank</b> <color=#FF0000>42</color>");
    label.SetFontSize(80);
    engine::SurfacePtr s = Frame();
    // Samples every second pixel in both directions over the label's box. The limits are low
    // because the exact number of covered pixels depends on the glyph shapes; the red test leaves
    // room for softened edges.
    int inked = 0, red = 0;
    for (int y = 1000; y < 1200; y += 2) {
        for (int x = 100; x < 700; x += 2) {
            const Rgb p = PixelAt(s.get(), x, y);
            if (p != kBlue) ++inked;
            if (p.r > 200 && p.g < 60 && p.b < 60) ++red;
        }
    }
    EXPECT_GT(inked, 100);
    EXPECT_GT(red, 20) << "the tagged part is red";
    int outside = 0;
    // A row 100 pixels above the top of the box, where no ink may appear.
    for (int x = 100; x < 700; x += 2)
        if (PixelAt(s.get(), x, 1300) != kBlue) ++outside;
    EXPECT_EQ(outside, 0);
}

}  // namespace
