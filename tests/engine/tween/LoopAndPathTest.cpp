// Loops of single tweens, punches and shakes.
#include "TweenFixture.h"

#include <cmath>

using namespace engine;
using brimtest::ExpectVec;
using brimtest::TweenFixture;

TEST_F(TweenFixture, LoopKindsAtChosenFrames) {
    struct Case {
        LoopType type;
        float at15, at40, atEnd;  // loops of 0.5 s: 15 frames is 0.25 s, 40 frames 0.667 s
    };
    // At frame 40 the second loop is a third of the way through. Restart runs from 0 again and
    // reaches 3.33, Yoyo comes back from 10 to 6.67, and Incremental adds the first loop's whole
    // change and reaches 13.33.
    const Case cases[] = {
        {LoopType::Restart, 5.0f, 3.3333f, 10.0f},
        {LoopType::Yoyo, 5.0f, 6.6667f, 0.0f},
        {LoopType::Incremental, 5.0f, 13.3333f, 20.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new object per case makes x start at 0, whatever the previous loop kind left behind.
        Transform& box = e.CreateObject("Loop").GetTransform();
        int steps = 0;
        TweenHandle h = tween::DoMoveX(box, 10.0f, 0.5f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete(
            [&steps] { ++steps; });
        e.RunFrames(15);
        EXPECT_NEAR(box.GetPosition().x, c.at15, 1e-3f);
        e.RunFrames(25);
        EXPECT_NEAR(box.GetPosition().x, c.at40, 1e-3f);
        EXPECT_EQ(steps, 1);
        e.RunFrames(20);
        EXPECT_EQ(box.GetPosition().x, c.atEnd);
        // The step callback fires for the last loop as well, so two loops give two calls.
        EXPECT_EQ(steps, 2);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenFixture, EndlessLoopsNeverComplete) {
    bool completed = false;
    TweenHandle h = tween::DoMoveX(t, 1.0f, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
    // 600 frames are 10 s, which is 100 loops of 0.1 s. The duration of an endless tween is
    // reported as -1.
    e.RunFrames(600);
    EXPECT_TRUE(h.IsPlaying());
    EXPECT_EQ(h.CompletedLoops(), 100);
    EXPECT_EQ(h.Duration(), -1.0f);
    h.Complete();
    EXPECT_TRUE(h.IsPlaying()) << "an endless tween has no end to jump to";
    EXPECT_FALSE(completed);
}

TEST_F(TweenFixture, RotatingForeverThroughTheFullAngleIncrementally) {
    // 360 degrees is the same orientation as 0, so a rotation by the shortest way would not turn
    // at all; FastBeyond360 keeps the full angle. At 75 frames the total is 450 degrees, read back
    // as 90.
    tween::DoRotate(t, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1,
                                                                                                   LoopType::Incremental);
    e.RunFrames(75);  // 1.25 turns
    EXPECT_NEAR(t.GetEulerAngles().z, 90.0f, 1e-2f);
}

// A star of scale (0.8, 0.8, 1) punched by (1.2, 1.2, 1.5): 3 swings, elasticity 0.4.
TEST_F(TweenFixture, PunchPeaksAtStartPlusVectorSwingsBackAndEndsExactlyAtStart) {
    const Vec3 start{0.8f, 0.8f, 1.0f};
    const Vec3 punch{1.2f, 1.2f, 1.5f};
    t.SetLocalScale(start);
    // Three swings make four equal legs. The strength falls by thirds, 1, 2/3, 1/3, and the
    // backward swing is also multiplied by the elasticity: 0.4 * 2/3 = 0.267, so x dips to 0.8 -
    // 1.2 * 0.267 = 0.48. The next peak is 0.8 + 0.4 = 1.2. The end is compared exactly, because
    // leftover error would add up over repeated punches.
    tween::DoPunchScale(t, punch, 0.4f, 3, 0.4f).SetEase(Ease::Linear);
    e.RunFrames(6);  // four legs of 0.1 s: up, back, up, home
    ExpectVec(t.GetLocalScale(), start + punch);
    e.RunFrames(6);
    ExpectVec(t.GetLocalScale(), start - punch * (0.4f * 2.0f / 3.0f));
    e.RunFrames(6);
    ExpectVec(t.GetLocalScale(), start + punch * (1.0f / 3.0f));
    e.RunFrames(6);
    EXPECT_EQ(t.GetLocalScale(), start);
}

TEST_F(TweenFixture, PunchesOfPositionAndRotationEndWhereTheyStarted) {
    t.SetLocalPosition({1, 2, 3});
    t.SetLocalRotation(Quat::Euler(0, 0, 30));
    const Quat startRotation = t.GetLocalRotation();
    // Both punches run together on one transform and must not disturb each other. The peak of y is
    // at most 2 + 1 = 3; the lower bound of 2.5 leaves room for frames that miss the exact peak.
    tween::DoPunchPosition(t, {0, 1, 0}, 0.3f, 5, 1.0f);
    tween::DoPunchRotation(t, {0, 0, 45}, 0.3f, 4, 0.5f);
    float highest = 0.0f;
    float widest = 0.0f;
    for (int i = 0; i < 18; ++i) {
        e.RunFrame();
        highest = std::max(highest, t.GetLocalPosition().y);
        widest = std::max(widest, Quat::Angle(startRotation, t.GetLocalRotation()));
    }
    EXPECT_GT(highest, 2.5f);
    EXPECT_LE(highest, 3.0f + 1e-4f);
    EXPECT_GT(widest, 20.0f);
    EXPECT_EQ(t.GetLocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_EQ(t.GetLocalRotation(), startRotation);
}

TEST_F(TweenFixture, ShakeStaysWithinStrengthFadesOutAndEndsAtStart) {
    t.SetLocalPosition({5, 5, 0});
    // The last two flags turn snapping off and fading on. Each axis is limited by its own
    // strength, so z, with strength 0, must not move.
    tween::DoShakePosition(t, 1.0f, {2, 1, 0}, 10, 30.0f, false, true).SetEase(Ease::Linear);
    std::vector<float> offsets;
    for (int i = 0; i < 60; ++i) {
        e.RunFrame();
        const Vec3 d = t.GetLocalPosition() - Vec3{5, 5, 0};
        EXPECT_LE(std::fabs(d.x), 2.0f + 1e-4f);
        EXPECT_LE(std::fabs(d.y), 1.0f + 1e-4f);
        EXPECT_EQ(d.z, 0.0f);
        offsets.push_back(d.Length());
    }
    EXPECT_EQ(t.GetLocalPosition(), (Vec3{5, 5, 0}));
    float early = 0.0f, late = 0.0f;
    for (int i = 0; i < 15; ++i) early = std::max(early, offsets[static_cast<std::size_t>(i)]);
    // Stops before index 59, the final frame, where the offset is already zero.
    for (int i = 45; i < 59; ++i) late = std::max(late, offsets[static_cast<std::size_t>(i)]);
    EXPECT_GT(early, 2.0f * late) << "fading out";
}

TEST_F(TweenFixture, ShakeWithoutRandomnessSwingsStraightBackAndSnapsToWholeUnits) {
    float x = 0.0f, y = 0.0f;
    Vec2 p{};
    // With no randomness and no fading, the second point lies exactly opposite the first and
    // equally far out. The first direction is not known beforehand, so the test reads it and
    // compares the next point with its negative. The offset has length 10, not the 14.1 of the
    // corner (10, 10).
    tween::Shake<Vec2>(object, [&] { return p; }, [&](Vec2 v) { p = v; }, 0.3f, {10, 10, 0}, 2, 0.0f, false, false)
        .SetEase(Ease::Linear);
    e.RunFrames(6);  // three legs of 0.1 s: out, across, home
    x = p.x;
    y = p.y;
    EXPECT_NEAR(std::hypot(x, y), 10.0f, 1e-3f);
    e.RunFrames(6);
    EXPECT_NEAR(p.x, -x, 1e-3f);
    EXPECT_NEAR(p.y, -y, 1e-3f);
    e.RunFrames(6);
    EXPECT_EQ(p, (Vec2{0, 0}));

    Vec3 snapped{};
    tween::Shake<Vec3>(object, [&] { return snapped; }, [&](Vec3 v) { snapped = v; }, 0.5f, {3, 3, 0}, 10, 90.0f,
                       true, true);
    // Snapping must hold in each frame on the way, not just at the ends of the legs.
    for (int i = 0; i < 30; ++i) {
        e.RunFrame();
        EXPECT_EQ(snapped.x, std::round(snapped.x));
        EXPECT_EQ(snapped.y, std::round(snapped.y));
    }
}

TEST(TweenShake, SameSeedSameShake) {
    // A new engine per run starts the random numbers from the seed again. Seven frames stop in the
    // middle of the 30-frame shake; at its end the label would be back at its start for both seeds
    // and the comparison would show nothing.
    auto run = [](std::uint32_t seed) {
        EngineConfig config;
        config.seed = seed;
        Engine e(config);
        Transform& t = e.CreateObject("Label").GetTransform();
        tween::DoShakePosition(t, 0.5f, {1, 1, 0});
        e.RunFrames(7);
        return t.GetLocalPosition();
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}
