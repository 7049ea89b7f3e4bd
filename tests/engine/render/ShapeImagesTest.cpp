#include "RenderFixture.h"

#include <algorithm>
#include <array>

#include "engine/render/ShapeImages.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

class ShapePictures : public RenderFixture {
protected:
    // A water ball as the game has them: radius 0.2, a shine up left.
    SpriteRenderer& Ball(Vec3 position, float degrees, Vec3 scale = {1, 1, 1}) {
        GameObject& o = e.CreateObject("Ball");
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetEulerAngles({0, 0, degrees});
        o.GetTransform().SetLocalScale(scale);
        auto& s = o.AddComponent<SpriteRenderer>();
        s.SetShape(SpriteShape::Circle);
        s.SetColor({0.23f, 0.65f, 1.0f, 1.0f});
        s.SetSize({0.4f, 0.4f});
        s.SetMark(ShapeMark::Shine, {1.0f, 1.0f, 1.0f, 0.9f});
        return s;
    }
    std::size_t Pictures() const { return renderer.GetShapeImages() ? renderer.GetShapeImages()->Count() : 0; }
};

// A picture is the shape as its triangles draw it: turned, mirrored and at any
// place. Inside the balls the frames agree (the mark is where it was); along
// their edges, where the sampling puts a pixel's edge a little differently, the
// picture is no darker (its colours are not left multiplied by their coverage).
TEST_F(ShapePictures, LookLikeTheirTriangles) {
    for (int i = 0; i < 12; ++i) Ball({-3.0f + 0.55f * static_cast<float>(i), 0.13f * static_cast<float>(i % 5), 0}, 30.0f * i);
    Ball({0, 3, 0}, 45, {-1, 1, 1});  // mirrored
    const SurfacePtr triangles = Frame();
    renderer.SetShapeImages(true);
    const SurfacePtr pictures = Frame();
    EXPECT_EQ(Pictures(), 1u) << "every ball is the same picture, however turned";

    const auto inside = [&](int x, int y) {
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (PixelAt(triangles.get(), x + dx, y + dy) == kBackgroundRgba) return false;
        return true;
    };
    int interior = 0, wrong = 0;
    for (int y = 3; y < triangles->h - 3; ++y)
        for (int x = 3; x < triangles->w - 3; ++x)
            if (inside(x, y)) {
                ++interior;
                wrong += !Near(PixelAt(triangles.get(), x, y), PixelAt(pictures.get(), x, y), 24);
            }
    ASSERT_GT(interior, 13 * 1000) << "the balls are drawn";
    // Only where a pixel's edge falls a little differently round the mark.
    EXPECT_LT(wrong, interior / 20) << "inside the balls (a mark shifted, or not drawn)";

    // The picture's half-covered pixels keep the ball's colour: straight alpha,
    // as the back ends draw it (a colour left multiplied by its coverage darkens the edge).
    const DrawList& frame = renderer.LastFrame();
    ASSERT_EQ(frame.Commands().size(), 1u);
    const ImageStore::Entry* picture = renderer.GetImages().Find(frame.Commands()[0].image);
    ASSERT_TRUE(picture);
    SDL_Surface* p = picture->surface.get();
    int fringe = 0, dark = 0;
    for (int y = 0; y < p->h; ++y)
        for (int x = 0; x < p->w; ++x) {
            const auto* px = static_cast<const Uint8*>(p->pixels) + y * p->pitch + x * 4;
            if (px[3] < 32 || px[3] > 224) continue;
            ++fringe;
            dark += px[0] + px[1] + px[2] < (59 + 166 + 255) * 8 / 10;
        }
    EXPECT_GT(fringe, 40);
    EXPECT_LT(dark, fringe / 20);
}

// The shine turns with its ball, whichever way it is turned or mirrored: on a
// large ball, its glint is in the same quarter of the ball in both frames.
TEST_F(ShapePictures, TheShineTurnsWithTheBall) {
    struct Case {
        float degrees;
        float mirror;
    };
    for (const Case c : {Case{0, 1}, Case{90, 1}, Case{180, 1}, Case{270, 1}, Case{135, 1}, Case{90, -1}}) {
        SpriteRenderer& ball = Ball({0, 0, 0}, c.degrees, {2.0f * c.mirror, 2.0f, 1.0f});
        renderer.SetShapeImages(false);
        const SurfacePtr triangles = Frame();
        renderer.SetShapeImages(true);
        const SurfacePtr pictures = Frame();
        ASSERT_EQ(Pictures(), 1u);
        // Bright pixels in each quarter round the centre (540, 1170).
        const auto quarters = [](SDL_Surface* s) {
            std::array<int, 4> n{};
            for (int y = 1170 - 60; y < 1170 + 60; ++y)
                for (int x = 540 - 60; x < 540 + 60; ++x)
                    if (PixelAt(s, x, y).r > 200) ++n[(x >= 540 ? 1 : 0) + (y >= 1170 ? 2 : 0)];
            return n;
        };
        const auto a = quarters(triangles.get()), b = quarters(pictures.get());
        const auto most = [](const std::array<int, 4>& n) { return std::max_element(n.begin(), n.end()) - n.begin(); };
        EXPECT_GT(a[most(a)], 50) << c.degrees;
        EXPECT_EQ(most(a), most(b)) << "turned " << c.degrees << ", mirrored " << (c.mirror < 0);
        ball.GetGameObject().SetActive(false);
        renderer.SetShapeImages(false);
    }
}

TEST_F(ShapePictures, ManyCopiesAreOneQuadEachInOneCommand) {
    renderer.SetShapeImages(true);
    for (int i = 0; i < 300; ++i) Ball({-4.0f + 0.027f * static_cast<float>(i), -3.0f + 0.02f * static_cast<float>(i), 0}, 7.0f * i);
    Frame();
    const DrawList& frame = renderer.LastFrame();
    ASSERT_EQ(frame.Commands().size(), 1u);
    EXPECT_NE(frame.Commands()[0].image, kNoImage);
    EXPECT_EQ(frame.Vertices().size(), 300u * 4u);
    EXPECT_EQ(frame.Indices().size(), 300u * 6u);
}

// Shapes a picture would blur or waste memory on keep their triangles.
TEST_F(ShapePictures, LargeOrStretchedShapesKeepTheirTriangles) {
    renderer.SetShapeImages(true);
    Ball({0, 0, 0}, 0, {2.0f, 1.0f, 1.0f});
    SpriteRenderer& wall = Ball({2, 0, 0}, 0);
    wall.SetShape(SpriteShape::Box);
    wall.SetSize({0.4f, 40.0f});
    Frame();
    EXPECT_EQ(Pictures(), 0u);
    for (const DrawCommand& cmd : renderer.LastFrame().Commands()) EXPECT_EQ(cmd.image, kNoImage);
}

TEST_F(ShapePictures, AreForgottenOnceNoFrameUsesThem) {
    const std::size_t before = renderer.GetImages().Count();
    renderer.SetShapeImages(true);
    SpriteRenderer& ball = Ball({0, 0, 0}, 0);
    Frame();
    ball.SetColor({1, 0, 0, 1});  // a new look is a new picture
    Frame();
    EXPECT_EQ(Pictures(), 2u);
    ball.SetEnabled(false);
    for (int i = 0; i < 130; ++i) e.RunFrame();
    EXPECT_EQ(Pictures(), 0u);
    EXPECT_EQ(renderer.GetImages().Count(), before);
    renderer.SetShapeImages(false);
    EXPECT_EQ(renderer.GetImages().Count(), before);
}

}  // namespace
