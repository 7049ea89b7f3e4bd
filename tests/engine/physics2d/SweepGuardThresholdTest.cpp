// The sweep guard's own limits, one step at a time, at speeds just under and just
// over each one: a pair that closed by no more than a tenth of the body's thickness
// is left to Box2D's contact, and a ball is put back only once its centre came
// nearer a surface than three quarters of its radius. The step is played by moving
// the body where that speed takes it in 0.02 s, so Box2D's solver cannot blur the line.

#include "engine/physics2d/SweepGuard.h"

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr float kStep = 0.02f;        // the fixed step, s
constexpr float kBarTop = 0.01f;      // a bar 0.02 thick, its top core face at y = 0.01
constexpr float kBallRadius = 0.1f;   // thickness 0.2: judged from 0.02 closing on
constexpr float kBoxHalfHeight = 0.05f;  // 0.12 thick with Box2D's skin: judged from 0.012 closing on

struct Drop {
    std::string name;
    bool ball;          // a ball, else a flat box
    float startGap;     // from the body's surface (a ball's) or core (a box's) to the bar's top face, m
    float speed;        // straight down, m/s
    bool caught;
};

float SweepGuardLimit() { return engine::SweepGuard::kClosestShare * kBallRadius; }

class Threshold : public ::testing::TestWithParam<Drop> {
protected:
    // Plays one step of `drop` and says whether the guard put the body back.
    bool Caught(const Drop& drop, float& endY) {
        b2World world(b2Vec2(0.0f, 0.0f));
        b2BodyDef barDef;
        b2Body* bar = world.CreateBody(&barDef);
        b2PolygonShape barShape;
        barShape.SetAsBox(2.0f, kBarTop);
        bar->CreateFixture(&barShape, 0.0f);

        b2BodyDef def;
        def.type = b2_dynamicBody;
        const float halfHeight = drop.ball ? kBallRadius : kBoxHalfHeight;
        def.position.Set(0.0f, kBarTop + halfHeight + drop.startGap);
        b2Body* body = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = kBallRadius;
        b2PolygonShape box;
        box.SetAsBox(0.5f, kBoxHalfHeight);
        if (drop.ball) body->CreateFixture(&circle, 1.0f);
        else body->CreateFixture(&box, 1.0f);

        engine::SweepGuard guard(filter);
        guard.Before(world);
        body->SetTransform(body->GetPosition() - b2Vec2(0.0f, drop.speed * kStep), 0.0f);
        world.Step(0.0f, 8, 3);  // moves nothing: makes the contacts a step leaves behind
        EXPECT_NE(body->GetContactList(), nullptr) << "the pair must have a contact to be judged";
        guard.After(world);
        endY = body->GetPosition().y;
        return guard.CaughtInLastStep() == 1;
    }

    b2ContactFilter filter;
};


TEST_P(Threshold, TheGuardActsOnlyPastItsLimit) {
    const Drop& drop = GetParam();
    float endY = 0.0f;
    EXPECT_EQ(Caught(drop, endY), drop.caught);
    // Put back where it first touched: a ball's centre outside the limit, a box's core clear of the bar's.
    const float limit = drop.ball ? SweepGuardLimit() : kBoxHalfHeight;
    if (drop.caught) {
        EXPECT_GT(endY - kBarTop, limit) << "put back on its side of the bar";
    }
}

// Box: from 8 mm above the bar, 0.6 m/s closes 12 mm, the quiet limit; both speeds sink its core into the bar.
// Ball: its centre 0.3 m above the bar's face, 11.25 m/s leaves it 75 mm (3/4 of the radius) away.
INSTANTIATE_TEST_SUITE_P(
    SweepGuard, Threshold,
    ::testing::Values(Drop{"BoxJustUnderTheQuietLimitIsLeftToTheContact", false, 0.008f, 0.575f, false},
                      Drop{"BoxJustOverTheQuietLimitIsPutBack", false, 0.008f, 0.625f, true},
                      Drop{"BallStoppingJustShortOfThreeQuartersItsRadiusIsLeft", true, 0.2f, 11.0f, false},
                      Drop{"BallComingJustNearerIsPutBack", true, 0.2f, 11.5f, true},
                      Drop{"BallPassingThroughTheBarInOneStepIsPutBack", true, 0.29f, 30.0f, true}),
    [](const ::testing::TestParamInfo<Drop>& info) { return info.param.name; });

}  // namespace
