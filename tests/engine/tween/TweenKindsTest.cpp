// Each kind of tween, read at chosen frames: 0.1 s is 6 frames, 2 s is 120.
#include "TweenFixture.h"

#include <cmath>
#include <functional>

using namespace engine;
using brimtest::TweenFixture;

namespace {

// One row of the table test. The two functions take the same pair of transforms, a free-standing
// box and a child of a moved parent, and each case uses whichever of the two it needs.
struct KindCase {
    const char* name;
    // May also set up the transform before it builds the tween, as the relative case does when it
    // puts the box at x = 2.
    std::function<TweenHandle(Transform&, Transform& child)> build;
    // Boils the animated state down to one float. The single-axis scale case packs two axes into
    // it: x + 10 * y starts at 1 + 10 = 11 and ends at 3 + 10 = 13, so a change of y would show up
    // ten times as large.
    std::function<float(Transform&, Transform& child)> read;
    // The value right after build and before a frame has run, in the terms of `read`. For the
    // child's local move it is 1, the parent's x, because that case reads world space.
    float start;
    std::vector<std::pair<int, float>> atFrames;  // cumulative frame -> value
};

float Z(const Transform& t) { return t.GetEulerAngles().z; }

// The expected numbers follow from progress = frame / total frames. Default out-quad over 120
// frames: at 60 it is 1 - 0.5 * 0.5 = 0.75, times 8 is 6; at 119 it is 1 - (1/120)^2, times 8 is
// 7.99944. With snapping, frame 10 of 60 gives 1.67, which becomes 2, and frame 20 gives 3.33,
// which becomes 3.
const std::vector<KindCase>& Cases() {
    static const std::vector<KindCase> cases = {
        {"world position x, linear, 0.1 s",
         [](Transform& t, Transform&) { return tween::DoMove(t, {10, 0, 0}, 0.1f).SetEase(Ease::Linear); },
         [](Transform& t, Transform&) { return t.GetPosition().x; }, 0.0f, {{3, 5.0f}, {5, 8.3333f}, {6, 10.0f}}},
        {"world position, default out-quad, 2 s",
         [](Transform& t, Transform&) { return tween::DoMove(t, {0, 8, 0}, 2.0f); },
         [](Transform& t, Transform&) { return t.GetPosition().y; }, 0.0f, {{60, 6.0f}, {119, 7.99944f}, {120, 8.0f}}},
        {"world y of a child moves it in world space",
         [](Transform&, Transform& c) { return tween::DoMoveY(c, 5.0f, 0.1f).SetEase(Ease::Linear); },
         [](Transform&, Transform& c) { return c.GetPosition().y; }, 2.0f, {{3, 3.5f}, {6, 5.0f}}},
        {"local position of a child",
         [](Transform&, Transform& c) { return tween::DoLocalMoveX(c, 4.0f, 0.1f).SetEase(Ease::Linear); },
         [](Transform&, Transform& c) { return c.GetPosition().x; }, 1.0f, {{3, 3.0f}, {6, 5.0f}}},
        {"uniform scale",
         [](Transform& t, Transform&) { return tween::DoScale(t, 0.0f, 0.1f).SetEase(Ease::Linear); },
         [](Transform& t, Transform&) { return t.GetLocalScale().y; }, 1.0f, {{3, 0.5f}, {6, 0.0f}}},
        {"scale of one axis leaves the others",
         [](Transform& t, Transform&) { return tween::DoScaleX(t, 3.0f, 0.1f).SetEase(Ease::Linear); },
         [](Transform& t, Transform&) { return t.GetLocalScale().x + 10.0f * t.GetLocalScale().y; }, 11.0f,
         {{3, 12.0f}, {6, 13.0f}}},
        {"rotation the shortest way: 270 degrees is -90",
         [](Transform& t, Transform&) { return tween::DoRotate(t, {0, 0, 270}, 0.1f).SetEase(Ease::Linear); },
         [](Transform& t, Transform&) { return Z(t); }, 0.0f, {{3, 315.0f}, {6, 270.0f}}},
        {"rotation through the full angle given",
         [](Transform& t, Transform&) {
             // A full turn ends where it began, so the quarter readings at 90, 180 and 270 are
             // what prove that it turned. The reader adds 1 before fmod and takes it off after, so
             // an angle that rounds to 359.999 reads as -0.001 and still counts as near 0.
             return tween::DoRotate(t, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
         },
         [](Transform& t, Transform&) { return std::fmod(Z(t) + 1.0f, 360.0f) - 1.0f; }, 0.0f,
         {{15, 90.0f}, {30, 180.0f}, {45, 270.0f}, {60, 0.0f}}},
        {"local rotation beyond 360 keeps turning",
         [](Transform& t, Transform&) {
             // Two turns in 60 frames are 12 degrees a frame: frame 15 gives 180, and frame 40
             // gives 480, which reads as 120.
             return tween::DoLocalRotate(t, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
         },
         [](Transform& t, Transform&) { return std::fmod(Z(t) + 1.0f, 360.0f) - 1.0f; }, 0.0f,
         {{15, 180.0f}, {40, 120.0f}, {60, 0.0f}}},
        {"relative end is start + offset",
         [](Transform& t, Transform&) {
             // Runs inside build, before the start check, so `start` is 2. The relative end is
             // then 2 + 5 = 7, and halfway is 4.5.
             t.SetPosition({2, 0, 0});
             return tween::DoMoveX(t, 5.0f, 0.1f).SetEase(Ease::Linear).SetRelative();
         },
         [](Transform& t, Transform&) { return t.GetPosition().x; }, 2.0f, {{3, 4.5f}, {6, 7.0f}}},
        {"snapping to whole units",
         [](Transform& t, Transform&) { return tween::DoMoveX(t, 10.0f, 1.0f, true).SetEase(Ease::Linear); },
         [](Transform& t, Transform&) { return t.GetPosition().x; }, 0.0f, {{10, 2.0f}, {20, 3.0f}, {60, 10.0f}}},
        {"a delay before the first loop, not eased",
         [](Transform& t, Transform&) { return tween::DoMoveX(t, 6.0f, 0.1f).SetEase(Ease::Linear).SetDelay(0.2f); },
         [](Transform& t, Transform&) { return t.GetPosition().x; }, 0.0f, {{12, 0.0f}, {15, 3.0f}, {18, 6.0f}}},
        {"an editor curve as easing",
         [](Transform& t, Transform&) {
             // The curve already reaches 1 at half time and stays there, so the value is the full
             // 10 at frame 3 as well as at frame 6.
             return tween::DoMoveX(t, 10.0f, 0.1f).SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}}));
         },
         [](Transform& t, Transform&) { return t.GetPosition().x; }, 0.0f, {{3, 10.0f}, {6, 10.0f}}},
    };
    return cases;
}

}  // namespace

// Each case gets its own engine, so neither tweens nor frame counts carry over from the case
// before.
TEST(TweenKinds, ValuesAtChosenFrames) {
    for (const KindCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        Engine e;
        Transform& parent = e.CreateObject("Parent").GetTransform();
        // The offset keeps world and local space apart. A child at local 0 stands at (1, 2, 0), so
        // a world move to y = 5 passes 3.5 halfway, while a local move to x = 4 ends at world x =
        // 5.
        parent.SetPosition({1, 2, 0});
        Transform& child = e.CreateObject("Child", &parent).GetTransform();
        Transform& t = e.CreateObject("Box").GetTransform();
        TweenHandle h = c.build(t, child);
        EXPECT_NEAR(c.read(t, child), c.start, 2e-3f) << "nothing moves before the tween step";
        int frame = 0;
        for (const auto& [at, expected] : c.atFrames) {
            // The table holds cumulative frames and RunFrames takes a step, so {3, 5, 6} runs 3, 2
            // and 1 frames. The frames of a case must therefore be in ascending order.
            e.RunFrames(at - frame);
            frame = at;
            EXPECT_NEAR(c.read(t, child), expected, 2e-3f) << "at frame " << at;
        }
        // The last entry of a case has to be the frame in which its tween completes, or the handle
        // would still be active here.
        EXPECT_FALSE(h.IsActive()) << "completed and discarded after the last frame";
    }
}

TEST_F(TweenFixture, TenthOfASecondIsSixFramesAndTwoSecondsAre120) {
    // Without auto-kill a finished tween stays alive, so its handle can still be asked whether it
    // is complete.
    TweenHandle shortOne = tween::DoMoveX(t, 1.0f, 0.1f).SetAutoKill(false);
    TweenHandle longOne = tween::DoMoveY(t, 1.0f, 2.0f).SetAutoKill(false);
    e.RunFrames(5);
    EXPECT_FALSE(shortOne.IsComplete());
    e.RunFrame();
    EXPECT_TRUE(shortOne.IsComplete());
    // Compared exactly, without a tolerance: a value summed up from frame steps could miss 1.0 by
    // a rounding error.
    EXPECT_EQ(t.GetPosition().x, 1.0f) << "the last frame writes the end value itself";
    // 5 + 1 + 113 makes 119 frames, one short of 2 s.
    e.RunFrames(113);
    EXPECT_FALSE(longOne.IsComplete());
    e.RunFrame();
    EXPECT_TRUE(longOne.IsComplete()) << "frame 120";
}

TEST_F(TweenFixture, StartValuesAreReadWhenTheTweenFirstPlaysNotWhenBuilt) {
    TweenHandle h = tween::DoMoveX(t, 10.0f, 0.1f).SetEase(Ease::Linear).SetDelay(0.1f);
    t.SetPosition({4, 0, 0});
    e.RunFrames(3);
    t.SetPosition({6, 0, 0});  // still in the delay
    // Frame 9 in all: 6 frames of delay and 3 of the 6 frames of movement. From 6 to 10 that is 8;
    // a start read at build time would give 5, and one read at x = 4 would give 7.
    e.RunFrames(6);
    EXPECT_NEAR(t.GetPosition().x, 8.0f, 1e-4f) << "halfway from 6, the value when the delay ended";
    (void)h;
}

// The lambdas hold references to these locals, so the locals must live as long as frames are run;
// both halves of the 0.1 s are run before the test returns.
TEST_F(TweenFixture, PlainFloatColourAndVec2ThroughGetterAndSetter) {
    float value = 1.0f;
    Color colour = Color::White();
    Vec2 point{0, 0};
    // Takes the engine itself as its first argument, where the next two calls take an object.
    tween::To(e, [&] { return value; }, [&](float v) { value = v; }, 3.0f, 0.1f).SetEase(Ease::Linear);
    // White to {0, 0, 1, 0} leaves blue at 1 and halves red and alpha at frame 3, which shows that
    // each channel is blended on its own, alpha included.
    tween::To(object, [&] { return colour; }, [&](Color c) { colour = c; }, Color{0, 0, 1, 0}, 0.1f)
        .SetEase(Ease::Linear);
    tween::To(object, [&] { return point; }, [&](Vec2 p) { point = p; }, Vec2{4, -2}, 0.1f).SetEase(Ease::Linear);
    e.RunFrames(3);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    EXPECT_NEAR(colour.r, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.b, 1.0f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    EXPECT_NEAR(point.x, 2.0f, 1e-4f);
    EXPECT_NEAR(point.y, -1.0f, 1e-4f);
    e.RunFrames(3);
    EXPECT_EQ(value, 3.0f);
    EXPECT_EQ(colour, (Color{0, 0, 1, 0}));
    EXPECT_EQ(point, (Vec2{4, -2}));
}

TEST_F(TweenFixture, ScaledTimeDrivesTweens) {
    e.GetTime().timeScale = 0.5f;
    tween::DoMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear);
    // At half speed 6 frames advance the tween by 0.05 s, half of its length. With a scale of 0
    // the frames still run but the value stays where it is.
    e.RunFrames(6);
    EXPECT_NEAR(t.GetPosition().x, 0.5f, 1e-4f);
    e.GetTime().timeScale = 0.0f;
    e.RunFrames(10);
    EXPECT_NEAR(t.GetPosition().x, 0.5f, 1e-4f);
}
