/*
 * Draws sprites through whole frames and compares single pixels with the expected colour, mostly
 * at points given in world units. The scenes are built so that the wrong rule gives a different
 * colour: sprites are created in the opposite order to the one expected on top, and probes sit
 * just inside and just outside an edge. One world unit is 117 pixels, with the origin at pixel
 * (540, 1170). A change to a scene takes effect in the next call to Frame, so a test can alter its
 * sprites and draw again.
 */
#include "RenderFixture.h"

#include "engine/render/RenderTypes.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kGreen{0, 255, 0, 255};

class Sprites : public RenderFixture {
protected:
    // The returned reference lets a test go on to set the order, the parent or the enabled state.
    // With the defaults the shape covers -1..1 on both axes around the origin.
    SpriteRenderer& Sprite(const char* name, SpriteShape shape, Color color, Vec3 position = {}, Vec2 size = {2, 2}) {
        GameObject& o = e.CreateObject(name);
        o.GetTransform().SetPosition(position);
        auto& s = o.AddComponent<SpriteRenderer>();
        s.SetShape(shape);
        s.SetColor(color);
        s.SetSize(size);
        return s;
    }
};

TEST_F(Sprites, ARedCircleAtTheCentreIsRedThereAndBackgroundAtTheCorners) {
    Sprite("Ball", SpriteShape::Circle, {1, 0, 0, 1});
    SurfacePtr s = Frame();
    EXPECT_EQ(PixelAt(s.get(), 540, 1170), kRed);
    // 0.95 units is about 111 pixels and 1.05 about 123, so these two probes enclose the edge at
    // 117.
    EXPECT_EQ(At(s.get(), {0.95f, 0.0f}), kRed) << "radius 1 is 117 pixels";
    EXPECT_EQ(At(s.get(), {1.05f, 0.0f}), kBackgroundRgba);
    EXPECT_EQ(PixelAt(s.get(), 2, 2), kBackgroundRgba);
    EXPECT_EQ(PixelAt(s.get(), 1077, 2337), kBackgroundRgba);

    // The edge is anti-aliased: some pixel across it is a blend of red and blue.
    bool blended = false;
    // The edge is expected at x = 657, so the scan covers five pixels on either side. Red and blue
    // must both be in the middle range, which neither pure red nor pure background satisfies.
    for (int x = 540 + 112; x <= 540 + 122; ++x) {
        const Rgba p = PixelAt(s.get(), x, 1170);
        blended = blended || (p.r > 20 && p.r < 235 && p.b > 20 && p.b < 235);
    }
    EXPECT_TRUE(blended);
}

TEST_F(Sprites, SortingOrderThenDepthDecideWhatIsOnTop) {
    // The sprite that must win is created first, so drawing by creation order alone would leave
    // red on top.
    Sprite("Front", SpriteShape::Box, {0, 1, 0, 1}).SetSortingOrder(1);
    Sprite("Back", SpriteShape::Box, {1, 0, 0, 1});
    SurfacePtr s = Frame();
    EXPECT_EQ(At(s.get(), {0, 0}), kGreen) << "a higher sorting order is drawn later, whatever the creation order";

    // Again the expected winner is created first: if depth were ignored, the tie would go to the
    // later red sprite.
    Sprite("Near", SpriteShape::Box, {1, 1, 1, 1}, {3, 3, -1}).SetSortingOrder(2);
    Sprite("Far", SpriteShape::Box, {1, 0, 0, 1}, {3, 3, 1}).SetSortingOrder(2);
    s = Frame();
    EXPECT_EQ(At(s.get(), {3, 3}), (Rgba{255, 255, 255, 255})) << "same order: the nearer (smaller z) is on top";
}

TEST_F(Sprites, HiddenSpritesAreNotDrawn) {
    // Each hidden sprite has its own position, so a failing probe tells which way of hiding did
    // not work.
    Sprite("Off", SpriteShape::Box, {1, 0, 0, 1}).SetEnabled(false);
    Sprite("Inactive", SpriteShape::Box, {1, 0, 0, 1}, {3, 0}).GetGameObject().SetActive(false);
    // This one is enabled and active; only its alpha of 0 keeps it from showing.
    Sprite("Clear", SpriteShape::Box, {1, 0, 0, 0}, {-3, 0});
    GameObject& parent = e.CreateObject("InactiveParent");
    // The child itself stays active. Only its parent is switched off, so the state has to be taken
    // from the whole chain of parents.
    Sprite("Child", SpriteShape::Box, {1, 0, 0, 1}, {0, 3}).GetTransform().SetParent(&parent.GetTransform());
    parent.SetActive(false);
    // Waiting for destruction: still there until the end of the frame, but not drawn.
    e.Destroy(Sprite("Doomed", SpriteShape::Box, {1, 0, 0, 1}, {0, -3}).GetGameObject());
    // Here the renderer component alone is passed to Destroy, where the line above passes the
    // whole object. Both have to be gone from the very next frame.
    e.Destroy(Sprite("DoomedRenderer", SpriteShape::Box, {1, 0, 0, 1}, {3, -3}));
    SurfacePtr s = Frame();
    for (Vec3 p : {Vec3{0, 0}, Vec3{3, 0}, Vec3{-3, 0}, Vec3{0, 3}, Vec3{0, -3}, Vec3{3, -3}})
        EXPECT_EQ(At(s.get(), p), kBackgroundRgba) << p.x << ", " << p.y;
}

TEST_F(Sprites, TemplatesAreNotDrawnButTheirCopiesAre) {
    RegisterRenderTypes(e.GetTypes());  // copies carry registered fields
    // The loader builds the object and its child in the template scene, which is what sets them
    // apart from ordinary objects. The sprites are enabled and opaque, so nothing else would hide
    // them.
    e.SetTemplateLoader([](Engine& engine, std::string_view name) -> GameObject& {
        GameObject& t = engine.CreateObjectIn(engine.GetTemplateScene(), std::string(name), nullptr);
        auto& sprite = t.AddComponent<SpriteRenderer>();
        sprite.SetShape(SpriteShape::Circle);
        sprite.SetColor({1, 0, 0, 1});
        sprite.SetSize({2, 2});
        GameObject& child = engine.CreateObjectIn(engine.GetTemplateScene(), "Glint", &t.GetTransform());
        child.GetTransform().SetLocalPosition({0, 3, 0});
        child.AddComponent<SpriteRenderer>().SetColor({1, 0, 0, 1});
        return t;
    });
    const GameObject& original = e.LoadTemplate("Ball");
    SurfacePtr s = Frame();
    EXPECT_EQ(At(s.get(), {0, 0}), kBackgroundRgba) << "the template at the origin";
    EXPECT_EQ(At(s.get(), {0, 3}), kBackgroundRgba) << "its child";

    // The copy keeps the child's local offset: (3, -3) plus (0, 3) puts the second sprite at (3,
    // 0).
    e.Instantiate(original, Vec3{3, -3, 0}, Quat{});
    s = Frame();
    EXPECT_EQ(At(s.get(), {3, -3}), kRed);
    EXPECT_EQ(At(s.get(), {3, 0}), kRed) << "the copy's child";
    EXPECT_EQ(At(s.get(), {0, 0}), kBackgroundRgba);
}

TEST_F(Sprites, TiesOfOrderAndDepthGoByCreationNotByHierarchy) {
    // Created first, then put under the later one: still drawn first, so below it.
    SpriteRenderer& first = Sprite("First", SpriteShape::Box, {1, 0, 0, 1});
    SpriteRenderer& second = Sprite("Second", SpriteShape::Box, {0, 1, 0, 1}, {0.5f, 0});
    // Passing true keeps the world position. Otherwise the local position of 0 would move the red
    // box to x = 0.5, where it spans -0.5..1.5 and no longer covers the probe at -0.7.
    first.GetTransform().SetParent(&second.GetTransform(), true);
    SurfacePtr s = Frame();
    // Red spans x -1..1 and green -0.5..1.5. At 0.2 they overlap and the later one wins; at -0.7
    // there is only red. Drawing parents before children would give red at both.
    EXPECT_EQ(At(s.get(), {0.2f, 0}), kGreen);
    EXPECT_EQ(At(s.get(), {-0.7f, 0}), kRed);
}

TEST_F(Sprites, TransformAndSizePlaceTheShape) {
    SpriteRenderer& bar = Sprite("Bar", SpriteShape::Box, {1, 0, 0, 1}, {2, 1}, {4, 0.5f});
    bar.GetTransform().SetEulerAngles({0, 0, 90});
    // The scale acts along the bar's own y axis, before the turn. Applied after it, the bar would
    // span only x 1.75..2.25 and miss the probe at 2.4.
    bar.GetTransform().SetLocalScale({1, 2, 1});
    SurfacePtr s = Frame();
    // Turned upright, the 4-unit bar runs from y = -1 to 3; its scaled height of 1 spans x 1.5..2.5.
    EXPECT_EQ(At(s.get(), {2.0f, 2.8f}), kRed);
    EXPECT_EQ(At(s.get(), {2.4f, 1.0f}), kRed);
    EXPECT_EQ(At(s.get(), {2.0f, 3.2f}), kBackgroundRgba);
    EXPECT_EQ(At(s.get(), {2.7f, 1.0f}), kBackgroundRgba);
}

TEST_F(Sprites, FlipXMirrorsTheHand) {
    SpriteRenderer& hand = Sprite("Hand", SpriteShape::Hand, {1, 1, 1, 1}, {}, {4, 4});
    SurfacePtr plain = Frame();
    hand.SetFlipX(true);
    SurfacePtr flipped = Frame();
    int samples = 0, differences = 0, mirrored = 0;
    // The hand is 468 pixels across, 234 on each side of the centre, so the grid stays just within
    // it. There are 47 rows of 23 samples, 1081 in all.
    for (int y = 1170 - 230; y <= 1170 + 230; y += 10) {
        for (int dx = 4; dx <= 230; dx += 10) {
            // Pixel 540 + dx mirrors onto pixel 539 - dx about the centre line x = 540.
            const Rgba a = PixelAt(plain.get(), 540 + dx, y);
            // Compares the unflipped picture with itself. Without enough differences here, a flip
            // that did nothing could also pass the mirror check.
            differences += a != PixelAt(plain.get(), 539 - dx, y);
            mirrored += Near(a, PixelAt(flipped.get(), 539 - dx, y), 8);
            ++samples;
        }
    }
    EXPECT_GT(differences, 20) << "the hand is not symmetric";
    // Integer arithmetic makes the limit 1059 of 1081, so up to 22 samples may miss, as can happen
    // along the blended edges.
    EXPECT_GE(mirrored, samples * 98 / 100) << "nearly every sample matches its mirror";
}

TEST_F(Sprites, EveryShapeCoversItsCentreOrItsBase) {
    struct Case {
        SpriteShape shape;
        Vec3 inside;   // a point the shape covers (size 2 at the origin)
        Vec3 outside;  // a point of its box it leaves open
    };
    // The circle's outer point is about 1.27 from the centre, beyond its radius of 1 but inside
    // its square. The plain box fills its square, so its outer point has to lie beyond the side at
    // x = 1.
    const Case cases[] = {
        {SpriteShape::Circle, {0, 0}, {0.9f, 0.9f}},
        {SpriteShape::Box, {0.95f, 0.95f}, {1.1f, 0}},
        {SpriteShape::RoundedBox, {0, 0.95f}, {0.97f, 0.97f}},
        {SpriteShape::Cup, {0, -0.95f}, {0, 0}},       // a bottom, and open in the middle
        {SpriteShape::Star, {0, 0.9f}, {0.9f, 0.9f}},  // the top point; between the points
        {SpriteShape::Hand, {-0.4f, 0.8f}, {0.6f, 0.8f}},  // index finger up
    };
    // The shapes share one engine and one position, so each must be hidden before the next is
    // drawn or it could cover the next one's open point.
    for (const Case& c : cases) {
        GameObject& o = e.CreateObject("Shape");
        auto& sprite = o.AddComponent<SpriteRenderer>();
        sprite.SetShape(c.shape);
        sprite.SetColor({1, 0, 0, 1});
        sprite.SetSize({2, 2});
        SurfacePtr s = Frame();
        // The shape's number is printed because a scoped enum does not convert to text or to an
        // integer by itself.
        EXPECT_EQ(At(s.get(), c.inside), kRed) << static_cast<int>(c.shape);
        EXPECT_EQ(At(s.get(), c.outside), kBackgroundRgba) << static_cast<int>(c.shape);
        o.SetActive(false);  // gone from the next frame's drawing at once
        e.Destroy(o);
    }
}

TEST_F(Sprites, FlagsPaintTheirStripes) {
    SpriteRenderer& flag = Sprite("Flag", SpriteShape::Flag, {1, 1, 1, 1}, {}, {3, 2});
    flag.SetFlag("FR");
    SurfacePtr s = Frame();
    // The flag spans x -1.5..1.5, so upright thirds change at -0.5 and 0.5 and the three probes
    // fall well inside them.
    EXPECT_EQ(At(s.get(), {-1.2f, 0}), (Rgba{0, 0x55, 0xA4, 255}));
    EXPECT_EQ(At(s.get(), {0, 0}), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(At(s.get(), {1.2f, 0}), (Rgba{0xEF, 0x41, 0x35, 255}));

    flag.SetFlag("de");  // codes are not case sensitive
    s = Frame();
    // Level thirds of a height of 2 change at about -0.33 and 0.33, so 0.8 and -0.8 are in the top
    // and bottom stripes.
    EXPECT_EQ(At(s.get(), {0, 0.8f}), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(At(s.get(), {0, -0.8f}), (Rgba{255, 0xCE, 0, 255}));
    EXPECT_FALSE(IsKnownFlag("XX"));
}

TEST_F(Sprites, CrossFlagsAndTheWorldFlag) {
    SpriteRenderer& flag = Sprite("Flag", SpriteShape::Flag, {1, 1, 1, 1}, {}, {3, 2});
    struct Probe {
        const char* code;
        Vec3 at;
        Rgba expected;
    };
    // Points are in world units on a 3 by 2 flag. An x of -0.375 is 1.125 from the left edge, left
    // of the middle, so a centred cross would fail there. The world code appears in both cases to
    // show that case does not matter.
    const Probe probes[] = {
        {"SE", {1.2f, 0.7f}, {0x00, 0x6A, 0xA7, 255}},      // field
        {"SE", {1.2f, 0.0f}, {0xFE, 0xCC, 0x00, 255}},      // the cross's arm
        {"SE", {-0.375f, 0.7f}, {0xFE, 0xCC, 0x00, 255}},   // its upright, nearer the hoist
        {"NO", {-0.375f, 0.7f}, {0x00, 0x20, 0x5B, 255}},   // blue cross
        {"NO", {-0.18f, 0.7f}, {255, 255, 255, 255}},       // its white border
        {"NO", {1.2f, 0.7f}, {0xBA, 0x0C, 0x2F, 255}},
        {"CH", {0.0f, 0.5f}, {255, 255, 255, 255}},
        {"CH", {0.4f, 0.4f}, {0xDA, 0x29, 0x1C, 255}},
        {"WORLD", {1.3f, 0.85f}, {0x15, 0x65, 0xC0, 255}},  // the sea around the globe
        {"world", {0.745f, 0.0f}, {255, 255, 255, 255}},    // its rim
        {"WORLD", {0.0f, 0.0f}, {255, 255, 255, 255}},      // where the equator meets the middle meridian
        {"WORLD", {0.2f, 0.25f}, {0x15, 0x65, 0xC0, 255}},  // between the lines
    };
    // One sprite serves all the probes, so a flag kept from the previous code would show up as a
    // wrong colour.
    for (const Probe& p : probes) {
        flag.SetFlag(p.code);
        SurfacePtr s = Frame();
        EXPECT_EQ(At(s.get(), p.at), p.expected) << p.code << " at " << p.at.x << ", " << p.at.y;
    }
    int known = 0;
    for (const char* code : {"DE", "FR", "IT", "NL", "RU", "UA", "AT", "BE", "PL", "ID", "IE", "HU", "EE", "LT",
                             "BG", "RO", "TD", "ML", "NG", "CO", "JP", "BD", "AM", "GA", "SL", "YE", "LU", "BO",
                             "MC", "PE", "GN", "CI", "DK", "SE", "FI", "NO", "IS", "CH"})
        known += IsKnownFlag(code) ? 1 : 0;
    // This is the length of the list above. A code added there needs this number raised too.
    EXPECT_EQ(known, 38);
    EXPECT_TRUE(IsKnownFlag("World"));
}

}  // namespace
