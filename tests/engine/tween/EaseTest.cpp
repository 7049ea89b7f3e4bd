/*
 * Pins down the numbers that easing functions and keyed curves must produce. EaseValue is checked
 * at its ends, at hand-computed points, and for the overshoot of the back and elastic families.
 * AnimationCurve is checked as built in code and as read through its FieldCodec, where a stub load
 * context stands in for a scene loader.
 */
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/core/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop relies on the enumerators running from 0 without gaps up to InOutBounce; an ease
    // placed after that one would not be tested. The ends are compared exactly, since a tween must
    // land on its target value and not merely near it.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(EnumNamesOf(ease)[static_cast<std::size_t>(i)]));
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, -2.0f), 0.0f) << "clamped";
        EXPECT_EQ(EaseValue(ease, 3.0f), 1.0f) << "clamped";
    }
}

TEST(Ease, KnownValuesOfTheFamilies) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Worked by hand: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at 0.75 it is 1 - 2 * 0.25^2 =
    // 0.875. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. InBounce mirrors OutBounce, so their
    // values at 0.5 add up to 1.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(kPi / 4.0f)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.5f * (1.0f - std::cos(kPi * 0.25f))},
        {Ease::InExpo, 0.5f, std::pow(2.0f, -5.0f)},
        {Ease::OutExpo, 0.5f, 1.0f - std::pow(2.0f, -5.0f)},
        {Ease::InCirc, 0.6f, 0.2f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(Ease, BackAndElasticOvershootOnTheWay) {
    EXPECT_LT(EaseValue(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);
    float lowest = 0.0f;
    float highest = 0.0f;
    // Elastic curves oscillate, so their extremes are searched over 99 samples instead of being
    // read at one chosen time.
    for (int i = 1; i < 100; ++i) {
        lowest = std::min(lowest, EaseValue(Ease::InElastic, i / 100.0f));
        highest = std::max(highest, EaseValue(Ease::OutElastic, i / 100.0f));
    }
    EXPECT_LT(lowest, -0.1f);
    EXPECT_GT(highest, 1.1f);
}

TEST(AnimationCurve, HermiteSegmentsHonourTheTangents) {
    // The slope is 4 / 2 = 2, so the value is twice the time.
    const AnimationCurve linear = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(1.5f), 3.0f, 1e-5f);

    const AnimationCurve smooth = AnimationCurve::EaseInOut();
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5f) << "3s^2 - 2s^3 with flat ends";

    // The fields are time, value, in tangent and out tangent. The key at 0.5 is given last but
    // must become the middle one, or both segments would be wrong. Tangents are slopes per unit of
    // time, so they are scaled by the segment length, here 0.5.
    AnimationCurve three({{0, 0, 0, 0}, {1, 2, 0, 0}, {0.5f, 1, 2, 2}});  // keys sorted on construction
    EXPECT_NEAR(three.Evaluate(0.5f), 1.0f, 1e-6f);
    // Halfway through the second segment: 0.5 * 1 + 0.125 * 0.5 * 2 + 0.5 * 2.
    EXPECT_NEAR(three.Evaluate(0.75f), 1.625f, 1e-5f);
    EXPECT_EQ(three.Evaluate(-1.0f), 0.0f) << "before the first key: its value";
    EXPECT_EQ(three.Evaluate(5.0f), 2.0f) << "after the last key: its value";
    EXPECT_EQ(AnimationCurve{}.Evaluate(0.3f), 0.0f);
}

namespace {
// A curve refers to no objects, templates or assets, so the stub drops references, has no assets
// and throws if a template is asked for.
struct NoContext : LoadContext {
    void ReferObject(std::string, std::function<void(GameObject&)>) override {}
    GameObject& Template(std::string_view) override { throw FieldError("no templates here"); }
    std::shared_ptr<DataAsset> Asset(std::string_view) override { return nullptr; }
};
}  // namespace

TEST(AnimationCurve, ReadsFromSceneData) {
    NoContext ctx;
    AnimationCurve curve;
    const auto json = nlohmann::json::parse(R"({"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1},
                                                          {"time": 1, "value": 1, "inTangent": 1, "outTangent": 0}]})");
    // The two inner tangents of 1 make the segment a straight line, which gives 0.5 halfway. The
    // outer tangents of 0 have no segment to act on.
    FieldCodec<AnimationCurve>::Read(json, curve, ctx);
    ASSERT_EQ(curve.keys.size(), 2u);
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-6f);
    // A key that says "when" must raise an error instead of being read as a default key.
    EXPECT_THROW(FieldCodec<AnimationCurve>::Read(nlohmann::json::parse(R"({"keys": [{"when": 0}]})"), curve, ctx),
                 FieldError);
}
