// A candidate becomes touches a finger could make: one report a frame, down
// before it moves, lifted before the timeline ends, at the speed asked for.

#include "app/solve/Candidate.h"

#include "engine/input/TouchTimeline.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using app::solve::Action;
using app::solve::ActionKind;
using app::solve::BuildTimeline;
using app::solve::Candidate;
using app::solve::TouchTargets;
using engine::TouchEvent;
using engine::TouchPhase;
using engine::Vec2;

// Builds small candidates by hand, turns them into touch events with BuildTimeline and checks the
// frames, phases and positions that come out. Stroke, Pull and Press fill in just the Action
// fields their kind needs, and Targets gives the pin and gravity button that pulls and presses aim
// at. Checked writes the events as JSON text and parses them again, so a test also learns whether
// a saved file would be accepted. The tests share no state: each makes its own candidate and
// targets.
Action Stroke(int gap, float speed, std::vector<Vec2> points) {
    Action a;
    a.kind = ActionKind::Stroke;
    a.gap = gap;
    a.speed = speed;
    a.points = std::move(points);
    return a;
}

// `pin` is an index into the pins of Targets(), where only 0 exists.
Action Pull(int gap, int pin, float targetX, float speed = 10.0f) {
    Action a;
    a.kind = ActionKind::Pull;
    a.gap = gap;
    a.pin = pin;
    a.targetX = targetX;
    a.speed = speed;
    return a;
}

Action Press(int gap) {
    Action a;
    a.kind = ActionKind::Press;
    a.gap = gap;
    return a;
}

// The one pin has its handle at (300, 1500) and its travel ends at x 500; the pull test below
// counts on both numbers.
TouchTargets Targets() {
    TouchTargets t;
    t.pins.push_back({{300.0f, 1500.0f}, 300.0f, 500.0f});
    t.gravityButton = {720.0f, 95.0f};
    return t;
}

// Read back through the timeline checks, as a saved file is.
engine::TouchTimeline Checked(const std::vector<TouchEvent>& events) {
    // Parse throws on events it refuses, which is what the edge case test watches for.
    return engine::TouchTimeline::Parse(engine::TouchTimeline(events).ToJsonText(), "candidate");
}

TEST(Candidate, StrokeGoesDownMovesAtItsSpeedEveryFrameAndLiftsOnItsLastPoint) {
    Candidate c;
    c.actions.push_back(Stroke(5, 10.0f, {{100, 1000}, {200, 1000}, {200, 1055}}));
    const auto events = BuildTimeline(c, Targets());
    // Stops the test on a short list, because `events.size() - 2` below is unsigned and would wrap
    // around.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front().frame, 5);
    EXPECT_EQ(events.front().phase, TouchPhase::Began);
    EXPECT_EQ(events.front().position, (Vec2{100, 1000}));
    // The bounds leave out the first event (the touch down) and the last (the lift), so whatever
    // lies between must be a move.
    for (std::size_t i = 1; i + 1 < events.size(); ++i) {
        EXPECT_EQ(events[i].phase, TouchPhase::Moved);
        EXPECT_EQ(events[i].frame, events[i - 1].frame + 1) << "a move every frame, none skipped";
        // The 1.5 pays for whole pixels: rounding shifts each end by up to half a pixel on both
        // axes, about 0.71, so two ends add at most 1.42 to a step of 10.
        EXPECT_LE(Vec2::Distance(events[i].position, events[i - 1].position), 10.0f + 1.5f) << "at the finger's speed";
        EXPECT_EQ(events[i].position.x, std::round(events[i].position.x)) << "whole pixels, as a file holds them";
    }
    EXPECT_EQ(events[events.size() - 2].position, (Vec2{200, 1055})) << "the last move reaches the last point";
    EXPECT_EQ(events.back().phase, TouchPhase::Ended);
    EXPECT_EQ(events.back().frame, events[events.size() - 2].frame + 1);
    // 155 px at 10 px a frame: 16 moves.
    EXPECT_EQ(events.size(), 1u + 16u + 1u);
}

TEST(Candidate, ActionsFollowEachOtherAndPassTheTimelineChecks) {
    Candidate c;
    c.actions.push_back(Stroke(0, 25.0f, {{540, 900}, {700, 800}}));
    c.actions.push_back(Pull(0, 0, 480.0f));
    c.actions.push_back(Press(30));
    c.actions.push_back(Stroke(2, 8.0f, {{100, 300}, {140, 330}, {180, 300}, {220, 330}}));
    const auto events = BuildTimeline(c, Targets());
    const engine::TouchTimeline timeline = Checked(events);
    // Equal counts show that parsing kept each event.
    ASSERT_EQ(timeline.Events().size(), events.size()) << "nothing the checks drop";
    // Each action starts `gap` frames after the frame following the previous lift.
    std::vector<std::int64_t> downs, lifts;
    for (const TouchEvent& e : events) {
        // One id throughout: the actions are a single finger's, so they may not overlap.
        EXPECT_EQ(e.id, 0);
        if (e.phase == TouchPhase::Began) downs.push_back(e.frame);
        if (e.phase == TouchPhase::Ended) lifts.push_back(e.frame);
    }
    ASSERT_EQ(downs.size(), 4u);
    ASSERT_EQ(lifts.size(), 4u);
    EXPECT_EQ(downs[1], lifts[0] + 1);
    // With the second lift on frame 20, the press goes down on 51 and lifts on 52, and the last
    // stroke, with its gap of 2, goes down on 55.
    EXPECT_EQ(downs[2], lifts[1] + 1 + 30);
    EXPECT_EQ(lifts[2], downs[2] + 1) << "a press lifts the next frame";
    EXPECT_EQ(downs[3], lifts[2] + 1 + 2);
    EXPECT_EQ(events.back().phase, TouchPhase::Ended) << "the finger is up before the timeline ends";
}

TEST(Candidate, PullStartsOnTheHandleAndASecondPullWhereTheFirstLeftIt) {
    Candidate c;
    c.actions.push_back(Pull(3, 0, 900.0f));  // past the travel: the handle stops at 500
    c.actions.push_back(Pull(0, 0, 420.0f));  // back, part of the way
    const auto events = BuildTimeline(c, Targets());
    std::vector<TouchEvent> downs, lifts;
    for (const TouchEvent& e : events) {
        if (e.phase == TouchPhase::Began) downs.push_back(e);
        if (e.phase == TouchPhase::Ended) lifts.push_back(e);
        EXPECT_EQ(e.position.y, 1500.0f) << "a pin slides sideways only";
    }
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].position, (Vec2{300, 1500}));
    // The finger goes on to 900 although the handle stays behind at 500, so the next pull has to
    // start from the handle and not from the last lift.
    EXPECT_EQ(lifts[0].position, (Vec2{900, 1500}));
    EXPECT_EQ(downs[1].position, (Vec2{500, 1500})) << "the handle stopped at the end of its travel";
    EXPECT_EQ(lifts[1].position, (Vec2{420, 1500}));
    Checked(events);
}

TEST(Candidate, EdgeCasesStillMakeAPossibleTimeline) {
    struct Case {
        const char* what;
        Candidate candidate;
    };
    // The number of events is left open, so a case may give none at all; it has to pass the
    // timeline checks and keep within the screen. The speed of 0 also asks BuildTimeline to come
    // to an end.
    const std::vector<Case> cases = {
        {"no actions", {}},
        {"a stroke of one place (a tap)", {{Stroke(0, 10.0f, {{400, 400}, {400, 400}})}}},
        {"points off the screen", {{Stroke(0, 30.0f, {{-50, -50}, {2000, 5000}})}}},
        {"a sub-pixel stroke", {{Stroke(0, 10.0f, {{400, 400}, {400.3f, 400.2f}})}}},
        {"a pin the level does not have", {{Pull(0, 7, 100.0f)}}},
        {"a very slow finger", {{Stroke(0, 0.0f, {{400, 400}, {403, 400}})}}},
    };
    for (const Case& test : cases) {
        const auto events = BuildTimeline(test.candidate, Targets());
        EXPECT_NO_THROW(Checked(events)) << test.what;
        for (const TouchEvent& e : events) {
            EXPECT_GE(e.position.x, 0.0f) << test.what;
            // The stroke to (2000, 5000) has to come out no further than 1079 across and 2339
            // down.
            EXPECT_LE(e.position.x, 1079.0f) << test.what;
            EXPECT_LE(e.position.y, 2339.0f) << test.what;
        }
    }
}

}  // namespace
