/*
 * Checks how the 1080 x 2340 logical screen is fitted into a window and how points are converted
 * between the two. Fit yields the box's place, size and scale in window pixels, and the
 * conversions then work from that box. Window y runs down from the top while logical y runs up
 * from the bottom, so each conversion also flips y.
 */
#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Letterbox, FitsThePortraitScreenAndCentresIt) {
    struct Case {
        int w, h;
        float x, y, width, height, scale;
    };
    // The scale is the smaller of w / 1080 and h / 2340, and the space left over is split evenly.
    // For 1000 x 1170 that is min(0.926, 0.5) = 0.5, a width of 540 and bars of (1000 - 540) / 2 =
    // 230.
    const Case cases[] = {
        {1080, 2340, 0, 0, 1080, 2340, 1.0f},      // exact
        {540, 1170, 0, 0, 540, 1170, 0.5f},        // same shape, smaller
        {1000, 1170, 230, 0, 540, 1170, 0.5f},     // wider: bars left and right
        {540, 1500, 0, 165, 540, 1170, 0.5f},      // taller: bars above and below
        {1920, 1080, 710.769f, 0, 498.462f, 1080, 1080.0f / 2340.0f},  // a landscape desktop
    };
    for (const Case& c : cases) {
        const Letterbox box = Letterbox::Fit(c.w, c.h);
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_NEAR(box.x, c.x, 1e-3f);
        EXPECT_NEAR(box.y, c.y, 1e-3f);
        EXPECT_NEAR(box.width, c.width, 1e-3f);
        EXPECT_NEAR(box.height, c.height, 1e-3f);
        EXPECT_NEAR(box.scale, c.scale, 1e-6f);
    }
    const Letterbox none = Letterbox::Fit(0, 0);  // a minimised window
    EXPECT_EQ(none.width, 0.0f);
    // The box has no size here, so the conversion must return a plain zero rather than divide by
    // the scale.
    EXPECT_EQ(none.WindowToLogical({10, 10}).x, 0.0f);
}

TEST(Letterbox, WindowPointsBecomeLogicalPointsWithYUp) {
    const Letterbox box = Letterbox::Fit(1000, 1170);  // bars of 230 at each side, scale 0.5
    const Vec2 topLeft = box.WindowToLogical({230.0f, 0.0f});
    EXPECT_NEAR(topLeft.x, 0.0f, 1e-3f);
    EXPECT_NEAR(topLeft.y, 2340.0f, 1e-3f);
    // x is (500 - 230) / 0.5 = 540, and y is 2340 - 585 / 0.5 = 1170.
    const Vec2 centre = box.WindowToLogical({500.0f, 585.0f});
    EXPECT_NEAR(centre.x, 540.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 1170.0f, 1e-3f);
    // Points on a bar are not clamped: (100 - 230) / 0.5 = -260.
    EXPECT_LT(box.WindowToLogical({100.0f, 585.0f}).x, 0.0f) << "a point on the bar is off the screen";

    const Vec2 back = box.LogicalToWindow(box.WindowToLogical({321.0f, 456.0f}));
    EXPECT_NEAR(back.x, 321.0f, 1e-3f);
    EXPECT_NEAR(back.y, 456.0f, 1e-3f);
    // Normalised points cover the whole window, bars included: (0.5, 1.0) is window point (500,
    // 1170), the middle of the bottom edge.
    const Vec2 finger = box.NormalizedToLogical({0.5f, 1.0f}, 1000, 1170);
    EXPECT_NEAR(finger.x, 540.0f, 1e-3f);
    EXPECT_NEAR(finger.y, 0.0f, 1e-3f);
}

}  // namespace
