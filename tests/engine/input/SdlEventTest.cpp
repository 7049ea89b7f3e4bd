/*
 * Pushes SDL finger and mouse events into the real event queue and checks the touches, buttons and
 * pointer the game then sees. Each RunFrame drains the queue through SdlTouchSource, which gives
 * each finger a small id, turns the left button into a touch and flips y so that it grows upward.
 * The expected numbers rest on a logical screen of 1080 by 2340. The last test skips the queue and
 * checks the coordinate conversion alone.
 */
#include "InputFixture.h"

#include "engine/input/SdlTouchSource.h"
#include "engine/render/Letterbox.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace inputtest;

namespace {

// SDL's event queue alone, no window: events are pushed as the OS would.
class SdlEvents : public testing::Test {
protected:
    void SetUp() override {
        // The hint is read while SDL starts, so it has to be set before SDL_Init.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Starting SDL can queue events of its own, which would mix with those the test pushes.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_Quit(); }

    // Finger positions are fractions of the screen from 0 to 1, with y growing downward. SDL
    // copies the event into its queue, so a local variable is enough.
    static void Finger(Uint32 type, SDL_TouchID device, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }
    // Mouse positions are in pixels, unlike finger positions. The last argument names the mouse,
    // and tests pass SDL_TOUCH_MOUSEID to imitate events that SDL derives from a touch.
    static void Button(Uint32 type, Uint8 button, int x, int y, Uint32 mouse = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = mouse;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void Motion(int x, int y, Uint32 mouse = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.which = mouse;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }
    // Events pushed since the previous call all fall into this one frame.
    std::string Frame() {
        engine.RunFrame();
        return Picture(input);
    }

    Engine engine;
    Input& input = engine.AddSubsystem<Input>();
    int others = 0;
};

TEST_F(SdlEvents, FingersAreNumberedLowestFreeAndFlippedToYUp) {
    input.UseSource<SdlTouchSource>(WindowMapping{}, [this](const SDL_Event&) { ++others; });
    // The fraction 0.5 of 1080 is 540, and y 0.25 from the top is 0.75 of 2340 from the bottom,
    // which is 1755.
    Finger(SDL_FINGERDOWN, 7, 1234, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 7, 99, 0.0f, 1.0f);
    EXPECT_EQ(Frame(), "0 Began 540,1755; 1 Began 0,0");
    Finger(SDL_FINGERUP, 7, 1234, 0.5f, 0.25f);
    Finger(SDL_FINGERMOTION, 7, 99, 0.1f, 1.0f);
    EXPECT_EQ(Frame(), "0 Ended 540,1755; 1 Moved 108,0");
    // Id 0 is free again after the lift, so the new finger takes it while finger 1 keeps its own.
    Finger(SDL_FINGERDOWN, 8, 1234, 1.0f, 0.0f);  // same finger number, other device: a new finger
    EXPECT_EQ(Frame(), "0 Began 1080,2340; 1 Stationary 108,0");
    EXPECT_EQ(input.MousePosition(), Vec3(1080, 2340, 0));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    (void)Frame();
    EXPECT_EQ(others, 1) << "events that are not input go to the window's handler";
}

// Follows a mouse through hovering, pressing, dragging and releasing. Only the left button makes a
// touch; the right and middle ones are seen through the button queries as 1 and 2.
TEST_F(SdlEvents, LeftButtonIsATouchAndOtherButtonsAreButtons) {
    input.UseSource<SdlTouchSource>();
    Motion(100, 2000);
    EXPECT_EQ(Frame(), "-");
    // The y value is flipped: 2340 - 2000 = 340.
    EXPECT_EQ(input.MousePosition(), Vec3(100, 340, 0)) << "a hovering mouse moves the pointer";
    Motion(130, 2000);
    (void)Frame();
    // The pointer moved 30 to the right and the axis is a tenth of that. Hovering counts as
    // movement here, with no touch needed.
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse X"), 3.0f);

    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 130, 2000);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 130, 2000);
    EXPECT_EQ(Frame(), "0 Began 130,340");
    EXPECT_EQ(Primary(input), 'D');
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    Motion(140, 1990);
    EXPECT_EQ(Frame(), "0 Moved 140,350");
    // The right button stays held while the left one drags, and its down state lasts for one frame
    // only.
    EXPECT_TRUE(input.GetMouseButton(1));
    EXPECT_FALSE(input.GetMouseButtonDown(1));
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 140, 1990);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 140, 1990);
    EXPECT_EQ(Frame(), "0 Ended 140,350");
    EXPECT_EQ(Primary(input), 'U');
    EXPECT_TRUE(input.GetMouseButtonUp(1));
    EXPECT_FALSE(input.GetMouseButton(1));

    // A click between two frames is seen down, then up.
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 0);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 0, 0);
    (void)Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(2));
    (void)Frame();
    // The release waited in line for this second frame, otherwise the game would have missed the
    // click.
    EXPECT_TRUE(input.GetMouseButtonUp(2));
    EXPECT_FALSE(input.GetMouseButton(2));
}

// A finger and a mouse can be down together and share one set of ids. SDL also reports each device
// as the other, and counting those copies would double every press.
TEST_F(SdlEvents, MouseTakesTheNextFreeIdAndSynthesisedEventsAreSkipped) {
    input.UseSource<SdlTouchSource>();
    Finger(SDL_FINGERDOWN, 7, 5, 0.0f, 0.0f);
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 0, SDL_TOUCH_MOUSEID);  // SDL's copy of the finger
    Finger(SDL_FINGERDOWN, SDL_MOUSE_TOUCHID, 1, 0.5f, 0.5f);              // SDL's copy of a click
    EXPECT_EQ(Frame(), "0 Began 0,2340");
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
    // The finger holds id 0, so the mouse gets 1, at y 2340 - 20 = 2320.
    EXPECT_EQ(Frame(), "0 Stationary 0,2340; 1 Began 10,2320");
    EXPECT_EQ(Primary(input), 'H') << "the primary button is touch 0, the finger";
}

// Whether a press counts is decided where it begins; later movement does not change that.
TEST_F(SdlEvents, APressInTheLetterboxBarsIsNoTouch) {
    input.UseSource<SdlTouchSource>();
    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, -40, 1000);  // left of the screen, in the bar
    // A y of 1.2 lies past the bottom edge, since the screen ends at 1.
    Finger(SDL_FINGERDOWN, 7, 1, 0.5f, 1.2f);                 // below it
    EXPECT_EQ(Frame(), "-");
    EXPECT_EQ(Primary(input), '.');
    Motion(100, 1000);
    Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 1000);
    EXPECT_EQ(Frame(), "-") << "the press that began in the bar never becomes a touch";

    Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 1000);
    Motion(1200, 1000);  // a drag that began on the screen may leave it
    // Press and drag fell into the same frame, so the touch begins at its latest point. The x of
    // 1200 is beyond the width of 1080 and is not clamped.
    EXPECT_EQ(Frame(), "0 Began 1200,1340");
}

TEST(SdlConversion, AWindowWithoutLogicalSizeHandsInItsLetterbox) {
    // A 540 x 1200 window shows the logical screen at half size, 15 pixels down.
    const Letterbox box = Letterbox::Fit(540, 1200);
    // The scale is 540 / 1080 = 0.5, so the picture is 1170 high and the 30 spare pixels are split
    // into bars of 15.
    WindowMapping m;
    // The box is captured by value, so the mapping does not depend on the local variable.
    m.windowToLogical = [box](Vec2 p) { return box.WindowToLogical(p); };
    m.fingerToLogical = [box](Vec2 f) { return box.NormalizedToLogical(f, 540, 1200); };
    SdlEventConverter c(m);
    // Window y 15 is the top edge of the picture, logical 0, which flips to 2340. The bottom edge
    // follows as (1185 - 15) * 2 = 2340, which flips to 0.
    EXPECT_EQ(c.FromWindow({270, 15}), Vec2(540, 2340)) << "flipped once, not twice";
    EXPECT_EQ(c.FromWindow({0, 1185}), Vec2(0, 0));
    // Half of 1200 is 600, and (600 - 15) * 2 = 1170, the middle of the screen either way up.
    EXPECT_EQ(c.FromFinger({0.5f, 0.5f}), Vec2(540, 1170));
    EXPECT_EQ(SdlEventConverter().FromFinger({0.25f, 0.0f}), Vec2(270, 2340)) << "default: SDL reports the logical screen";
}

}  // namespace
