/*
 * Checks that recorded touches can be played back to give the same frames. Drive feeds finger
 * reports to the tracker, runs a frame and keeps its picture; the recorder listens to the same
 * frames and turns them into a timeline. That timeline is then parsed from its own text and
 * replayed in a second engine, or its events are inspected directly.
 */
#include "InputFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using namespace inputtest;
using Frames = std::vector<std::string>;

namespace {

using Step = std::function<void(TouchTracker&)>;

// Feeds one step's reports before each frame and pictures what the game saw.
Frames Drive(Engine& e, Input& in, const std::vector<Step>& steps) {
    Frames out;
    for (const Step& step : steps) {
        // Reports go in before the frame runs, so this frame is the one that shows them.
        step(in.Sink().touches);
        e.RunFrame();
        out.push_back(Picture(in));
    }
    return out;
}

// The steps cover two moves in one frame, a fractional position, an idle frame, a tap within one
// frame, a cancel and a reused finger id.
TEST(Record, ReplayingARecordingShowsTheSameFramesAndTheFileReadsBack) {
    Engine live;
    Input& in = live.AddSubsystem<Input>();
    in.StartRecording();
    const Frames seen = Drive(live, in, {
        [](TouchTracker& t) { t.FingerDown(0, {10, 10}); t.FingerDown(3, {50, 50}); },
        [](TouchTracker& t) { t.FingerMove(0, {12, 10}); t.FingerMove(0, {15.25f, 11}); },
        [](TouchTracker&) {},
        [](TouchTracker& t) { t.FingerUp(0, {16, 11}); t.FingerDown(1, {70, 70}); t.FingerUp(1, {71, 70}); },
        [](TouchTracker& t) { t.FingerCancel(3); },
        [](TouchTracker& t) { t.FingerDown(0, {1, 2}); },
        [](TouchTracker& t) { t.FingerMove(0, {3, 4}); },
    });
    EXPECT_EQ(seen[3], "0 Ended 16,11; 1 Began 70,70; 3 Stationary 50,50") << "a tap between frames is seen down first";
    // The tap's lift was held back one frame: finger 1 began in frame 3 and ends here, at the
    // point where it lifted.
    EXPECT_EQ(seen[4], "1 Ended 71,70; 3 Canceled 50,50");

    const TouchTimeline recorded = in.GetRecorder()->Finish();
    EXPECT_EQ(TouchTimeline::Parse(recorded.ToJsonText(), "recorded.json"), recorded)
        << "the recorder writes a timeline that passes the file checks";

    Replay replay(recorded.ToJsonText());
    Frames expected = seen;
    expected.push_back("0 Canceled 3,4");  // still down when the recording stopped
    // Seven recorded frames plus the closing cancel make eight.
    EXPECT_EQ(replay.Run(8), expected);
}

// A timeline must not contain a move or an end without its beginning, so a finger already down is
// skipped until it lifts.
TEST(Record, LeavesOutATouchThatWasDownBeforeRecordingAndRestartsAtFrameZero) {
    Engine e;
    Input& in = e.AddSubsystem<Input>();
    in.Sink().touches.FingerDown(0, {1, 1});
    e.RunFrame();
    TouchRecorder& rec = in.StartRecording();
    Drive(e, in, {
        [](TouchTracker& t) { t.FingerMove(0, {2, 2}); t.FingerDown(1, {5, 5}); },
        [](TouchTracker& t) { t.FingerUp(0, {2, 2}); t.FingerUp(1, {6, 5}); },
    });
    // The two events are finger 1 beginning in frame 0 and ending in frame 1.
    EXPECT_EQ(rec.Finish().Events().size(), 2u) << "finger 0 began before the recording";
    EXPECT_EQ(rec.Finish().Events()[0], (TouchEvent{0, 1, TouchPhase::Began, {5, 5}}));

    // Restart drops the old events and counts from zero again: finger 2 lands in the second frame
    // after it, hence frame 1, and the total is 2 rather than 4.
    rec.Restart();
    Drive(e, in, {[](TouchTracker&) {}, [](TouchTracker& t) { t.FingerDown(2, {7, 7}); }});
    EXPECT_EQ(rec.Finish().Events()[0], (TouchEvent{1, 2, TouchPhase::Began, {7, 7}}));
    EXPECT_EQ(rec.FramesCaptured(), 2);
}

}  // namespace
