/*
 * Plays written touch timelines through a whole engine and checks what the game can read in each
 * frame: phases, movement, the pointer, the primary button and the mouse axes. Timelines come
 * either as explicit frames or as strokes, which are lists of points. Replay installs the timeline
 * as the input's source, and each RunFrame moves it on by one frame, so an expected list reads
 * from frame 0 onward. Settings such as multi-touch are changed between frames and show their
 * effect in the next one.
 */
#include "InputFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace inputtest;
using Frames = std::vector<std::string>;

namespace {

// Frames 0, 3 and 7 have no entry in the timeline. A finger that is down then appears as
// Stationary, and with no finger down the picture is "-".
TEST(Replay, GivesEachFingerOnePhaseAFrame) {
    Replay r(R"({"frames": [
        {"frame": 1, "touches": [{"id": 0, "phase": "Began", "x": 540, "y": 900}]},
        {"frame": 2, "touches": [{"id": 0, "phase": "Moved", "x": 560, "y": 920}]},
        {"frame": 4, "touches": [{"id": 0, "phase": "Moved", "x": 560, "y": 920},
                                 {"id": 1, "phase": "Began", "x": 10, "y": 20}]},
        {"frame": 5, "touches": [{"id": 0, "phase": "Ended", "x": 570, "y": 925},
                                 {"id": 1, "phase": "Moved", "x": 11, "y": 20}]},
        {"frame": 6, "touches": [{"id": 1, "phase": "Canceled", "x": 11, "y": 20}]}]})");
    EXPECT_EQ(r.Run(8), (Frames{
        "-",
        "0 Began 540,900",
        "0 Moved 560,920",
        "0 Stationary 560,920",
        "0 Stationary 560,920; 1 Began 10,20",  // a Moved onto the same point is no move
        "0 Ended 570,925; 1 Moved 11,20",
        "1 Canceled 11,20",
        "-"}));
}

// The stroke lands at 100,100, moves to 130,90 and lifts there, which gives deltas of 0,0 then
// 30,-10 then 0,0.
TEST(Replay, DeltaIsTheMoveSinceLastFrameAndZeroWhenBegun) {
    Replay r(R"({"strokes": [{"start": 0, "points": [[100, 100], [130, 90]], "framesPerPoint": 1}]})");
    std::vector<Vec2> deltas;
    for (int i = 0; i < 3; ++i) {
        r.engine.RunFrame();
        // Index 0 is valid in all three frames because a touch is still listed in the frame where
        // it ends.
        deltas.push_back(r.input.GetTouch(0).deltaPosition);
    }
    EXPECT_EQ(deltas, (std::vector<Vec2>{{0, 0}, {30, -10}, {0, 0}}));
    EXPECT_EQ(r.input.GetTouch(0).phase, TouchPhase::Ended);
}

// Touch 1 is down before, during and after touch 0, so anything taken from "some finger" instead
// of touch 0 would give a different result.
TEST(Replay, PointerAndPrimaryButtonFollowTouchZero) {
    Replay r(R"({"frames": [
        {"frame": 0, "touches": [{"id": 1, "phase": "Began", "x": 5, "y": 5}]},
        {"frame": 1, "touches": [{"id": 0, "phase": "Began", "x": 540, "y": 900}]},
        {"frame": 2, "touches": [{"id": 0, "phase": "Moved", "x": 600, "y": 950},
                                 {"id": 1, "phase": "Moved", "x": 50, "y": 50}]},
        {"frame": 4, "touches": [{"id": 0, "phase": "Ended", "x": 610, "y": 960}]},
        {"frame": 5, "touches": [{"id": 1, "phase": "Ended", "x": 50, "y": 50}]}]})");
    std::string buttons;
    std::vector<Vec3> pointer;
    for (int i = 0; i < 7; ++i) {
        r.engine.RunFrame();
        // One letter per frame: touch 0 is absent in frame 0, down in 1, held in 2 and 3, up in 4,
        // and gone in 5 and 6.
        buttons += Primary(r.input);
        pointer.push_back(r.input.MousePosition());
    }
    EXPECT_EQ(buttons, ".DHHU..") << "touch 1 alone never presses the primary button";
    EXPECT_EQ(pointer[1], Vec3(540, 900, 0));
    // Touch 1 moved to 50,50 in this same frame without affecting the pointer.
    EXPECT_EQ(pointer[2], Vec3(600, 950, 0));
    EXPECT_EQ(pointer[4], Vec3(610, 960, 0));
    EXPECT_EQ(pointer[6], Vec3(610, 960, 0)) << "the pointer stays where touch 0 lifted";
    EXPECT_FALSE(r.input.GetMouseButton(1));
}

// The axis is a tenth of the horizontal move: 500 to 520 gives 2, and 520 to 490 gives -3. The 200
// units of vertical movement in that last step must not leak into it.
TEST(Replay, MouseXIsTheHorizontalPointerMoveScaled) {
    Replay r(R"({"strokes": [{"start": 0, "points": [[500, 100], [520, 100], [490, 300]]}]})");
    std::vector<float> axis;
    for (int i = 0; i < 4; ++i) {
        r.engine.RunFrame();
        axis.push_back(r.input.GetAxis("Mouse X"));
    }
    EXPECT_EQ(axis, (std::vector<float>{0.0f, 2.0f, -3.0f, 0.0f})) << "landing is not a move";
    // Read after the final frame, in which the finger lifts without moving.
    EXPECT_FLOAT_EQ(r.input.GetAxis("Mouse Y"), 0.0f);

    LogCapture log;
    // An unknown axis reads as zero, and asking twice shows that the error is not repeated on each
    // call.
    EXPECT_EQ(r.input.GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(r.input.GetAxis("Horizontal"), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error, "\"Horizontal\""), 1) << "an unknown axis is reported once";
}

// With multi-touch off, a second finger is ignored for as long as it stays down, even once the
// first has lifted.
TEST(Replay, MultiTouchOffCountsOnlyTheFirstFinger) {
    Replay r(R"({"frames": [
        {"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 1, "y": 1}]},
        {"frame": 1, "touches": [{"id": 1, "phase": "Began", "x": 2, "y": 2}]},
        {"frame": 2, "touches": [{"id": 0, "phase": "Ended", "x": 1, "y": 1},
                                 {"id": 1, "phase": "Moved", "x": 3, "y": 3}]},
        {"frame": 3, "touches": [{"id": 0, "phase": "Began", "x": 4, "y": 4}]},
        {"frame": 4, "touches": [{"id": 1, "phase": "Ended", "x": 3, "y": 3},
                                 {"id": 0, "phase": "Ended", "x": 4, "y": 4}]}]})");
    // Set before the first frame, so finger 1 is never shown and needs no cancel.
    r.input.SetMultiTouchEnabled(false);
    // In frame 2 finger 0 ends while finger 1 is still down and moving, yet finger 1 does not take
    // over. In frame 3 finger 0 lands again and counts as a new touch.
    EXPECT_EQ(r.Run(6), (Frames{
        "0 Began 1,1",
        "0 Stationary 1,1",
        "0 Ended 1,1",
        "0 Began 4,4",  // finger 1 stays ignored until it lifts
        "0 Ended 4,4",
        "-"}));
}

// Finger 1 landed first here, so the one that is kept is chosen by age and not by the lowest id.
TEST(Replay, SwitchingMultiTouchOffCancelsAllButTheOldestFinger) {
    Replay r(R"({"frames": [
        {"frame": 0, "touches": [{"id": 1, "phase": "Began", "x": 1, "y": 1}]},
        {"frame": 1, "touches": [{"id": 0, "phase": "Began", "x": 2, "y": 2}]},
        {"frame": 3, "touches": [{"id": 0, "phase": "Moved", "x": 5, "y": 5}]},
        {"frame": 4, "touches": [{"id": 0, "phase": "Ended", "x": 5, "y": 5},
                                 {"id": 1, "phase": "Ended", "x": 1, "y": 1}]}]})");
    EXPECT_EQ(r.Run(2), (Frames{"1 Began 1,1", "0 Began 2,2; 1 Stationary 1,1"}));
    r.input.SetMultiTouchEnabled(false);
    // The dropped finger gets one Canceled frame, so the game can end what it was doing with it.
    // Its later move and lift in the timeline are then ignored, while finger 1 carries on to its
    // normal end.
    EXPECT_EQ(r.Run(4), (Frames{"0 Canceled 2,2; 1 Stationary 1,1", "1 Stationary 1,1", "1 Ended 1,1", "-"}));
    EXPECT_EQ(r.input.MultiTouchEnabled(), false);
}

// With no touches even index 0 is out of range, and a negative index is refused in the same way.
TEST(Replay, OutOfRangeTouchIndexIsACheckedError) {
    Replay r(R"({"frames": []})");
    r.engine.RunFrame();
    EXPECT_THROW((void)r.input.GetTouch(0), std::out_of_range);
    EXPECT_THROW((void)r.input.GetTouch(-1), std::out_of_range);
}

// A stroke of one point still takes two frames, Began and then Ended at the same place.
TEST(Replay, RewindPlaysFromFrameZeroAgain) {
    Replay r(R"({"strokes": [{"start": 0, "points": [[1, 1]]}]})");
    // The cast is valid because Replay installs a source of exactly this type.
    auto& source = static_cast<ScriptedTouchSource&>(*r.input.GetSource());
    EXPECT_EQ(r.Run(3), (Frames{"0 Began 1,1", "0 Ended 1,1", "-"}));
    EXPECT_TRUE(source.Finished());
    // The engine has already run three frames and is not reset, so the source must keep its own
    // frame count.
    source.Rewind();
    EXPECT_EQ(r.Run(2), (Frames{"0 Began 1,1", "0 Ended 1,1"}));
}

// Two engines live side by side, so a lookup through a single global input would return the wrong
// one for at least one of them. Without an input the lookup throws instead of returning null.
TEST(InputOf, FindsEachEnginesOwnInputAndExplainsAMissingOne) {
    Engine a, b;
    Input& ia = a.AddSubsystem<Input>();
    Input& ib = b.AddSubsystem<Input>();
    EXPECT_EQ(&Input::Of(a), &ia);
    EXPECT_EQ(&Input::Of(b), &ib);
    Engine none;
    EXPECT_THROW((void)Input::Of(none), std::logic_error);
}

}  // namespace
