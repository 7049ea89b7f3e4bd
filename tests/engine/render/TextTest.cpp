/*
 * Checks text by counting coloured pixels rather than comparing pictures, so the tests do not
 * depend on the exact form of a letter. Labels are drawn through whole frames and their ink is
 * sorted by colour and measured from left to right. Other tests call the measuring and drawing
 * functions directly with a text cache, and watch how many entries that cache and the image store
 * hold.
 */
#include "RenderFixture.h"

#include "engine/core/Log.h"
#include "engine/render/TextDrawing.h"
#include "engine/render/TextLabel.h"

using namespace engine;
using namespace rendertest;

namespace {

class Text : public RenderFixture {
protected:
    // The colour is left at its default, which the tag test expects to be white.
    TextLabel& Label(const char* text, float size = 1.5f) {
        auto& label = e.CreateObject("Label").AddComponent<TextLabel>();
        label.SetText(text);
        label.SetFontSize(size);
        return label;
    }

    struct Ink {
        int red = 0, white = 0, other = 0;
        // Both ends start beyond the picture so that the first ink pixel replaces them. If there
        // is no ink, left stays greater than right.
        int left = 100000, right = -1;
    };
    // Counts the non-background pixels in a world box around the origin.
    Ink Count(SDL_Surface* s, float halfWidth, float halfHeight) const {
        Ink ink;
        // The box is symmetric about the centre, so it covers the same rows whether screen y runs
        // up or down. The loops do need the lower corner to give the smaller values, or they count
        // nothing.
        const Vec3 lo = camera->WorldToScreenPoint({-halfWidth, -halfHeight, 0});
        const Vec3 hi = camera->WorldToScreenPoint({halfWidth, halfHeight, 0});
        for (int y = static_cast<int>(lo.y); y < static_cast<int>(hi.y); ++y) {
            for (int x = static_cast<int>(lo.x); x < static_cast<int>(hi.x); ++x) {
                const Rgba p = PixelAt(s, x, y);
                if (p == kBackgroundRgba) continue;
                // A half-blended edge pixel falls under other, but it still widens the left and
                // right extent below.
                if (p.r > 200 && p.g < 60 && p.b < 60) ++ink.red;
                else if (p.r > 200 && p.g > 200 && p.b > 200) ++ink.white;
                else ++ink.other;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
        return ink;
    }
};

TEST_F(Text, ALabelDrawsItsTextWithTagColours) {
    Label("<color=#FF0000>RED</color> white");
    SurfacePtr s = Frame();
    const Ink ink = Count(s.get(), 4.5f, 1.5f);
    EXPECT_GT(ink.red, 300);
    EXPECT_GT(ink.white, 300);
    EXPECT_EQ(Count(s.get(), 0.3f, 0.3f).red + Count(s.get(), 0.3f, 0.3f).white > 0, true) << "centred on its object";
    EXPECT_EQ(PixelAt(s.get(), 5, 5), kBackgroundRgba);
}

TEST_F(Text, BoldIsHeavierAndAlignmentMovesTheText) {
    TextLabel& label = Label("Wide Word");
    label.SetColor({1, 1, 1, 1});
    // The temporary surface lives until the end of the whole statement, so the raw pointer is
    // valid while Count reads it.
    const Ink regular = Count(Frame().get(), 4.5f, 1.5f);
    label.SetText("<b>Wide Word</b>");
    const Ink bold = Count(Frame().get(), 4.5f, 1.5f);
    // Bold must add more than a tenth to the white pixels, so a slight difference at the edges is
    // not enough.
    EXPECT_GT(bold.white, regular.white * 11 / 10);

    label.SetText("Wide Word");
    label.SetAlignment(TextAlignment::MiddleLeft);  // starts at the object's point
    const Ink left = Count(Frame().get(), 4.5f, 1.5f);
    // Two pixels of slack allow for soft edges left of the starting point at x = 540.
    EXPECT_GE(left.left, 540 - 2);
    EXPECT_GT(left.right, regular.right);
}

TEST_F(Text, MeasuringFollowsTheFontSizeAndLines) {
    TextCache& cache = renderer.GetTextCache();
    TextStyle style;
    style.fontSize = 40.0f;
    const Vec2 one = MeasureText(cache, "Brimful", style);
    style.fontSize = 80.0f;
    const Vec2 two = MeasureText(cache, "Brimful", style);
    EXPECT_GT(one.x, 40.0f);
    EXPECT_NEAR(two.x / one.x, 2.0f, 0.1f);
    EXPECT_NEAR(two.y / one.y, 2.0f, 0.1f);
    const Vec2 lines = MeasureText(cache, "Brimful\nBrimful", style);
    EXPECT_NEAR(lines.y, two.y * 2.0f, 1.0f);
    EXPECT_EQ(MeasureText(cache, "", style), Vec2{});
    EXPECT_EQ(MeasureText(cache, "<b></b>", style), Vec2{}) << "nothing but tags";
}

TEST_F(Text, TextImagesAreReusedAndDroppedWhenNoLongerDrawn) {
    TextLabel& label = Label("Score 1");
    Frame();
    Frame();
    // Two frames drew the label, but the cache still holds one entry.
    EXPECT_EQ(renderer.GetTextCache().Count(), 1u) << "the same text is set once";
    label.SetText("Score 2");
    // The old entry may outlive the change for a while; 200 frames are enough for it to go. The
    // image count then shows that its picture was released as well.
    e.RunFrames(200);
    EXPECT_EQ(renderer.GetTextCache().Count(), 1u) << "the old score was dropped";
    EXPECT_EQ(renderer.GetImages().Count(), 1u);
}

TEST(TextFonts, AMissingFontFolderIsOneErrorAndNoText) {
    LogCapture log;
    ImageStore images;
    TextCache cache(images);
    cache.Fonts().SetFolder("/nonexistent/fonts");
    TextStyle style;
    DrawList list;
    DrawText(list, cache, "hello", style, {0, 0, 100, 100});
    // The second call fails for the same reason but must add no second error, or every frame with
    // text would fill the log.
    DrawText(list, cache, "again", style, {0, 0, 100, 100});
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "/nonexistent/fonts"), 1);
}

}  // namespace
