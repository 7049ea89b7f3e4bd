// Sequence timing: append, join, insert, callbacks, easing and delay on the
// whole sequence, nested loops.
#include "TweenFixture.h"

using namespace engine;
using brimtest::TweenFixture;

namespace {

// The getter and setter keep a pointer to this Fade, so it must stay alive and at the same address
// while its tween can still run.
struct Fade {
    float alpha = 1.0f;
    TweenHandle To(GameObject& owner, float end, float duration) {
        return tween::To(owner, [this] { return alpha; }, [this](float a) { alpha = a; }, end, duration);
    }
};

}  // namespace

// An icon that fades out, swaps its picture at 0.15 s and fades back in from 0.2 s.
TEST_F(TweenFixture, CrossFadeReadsEachStartWhenTheSequenceReachesIt) {
    // The second fade is built while alpha is 1. Had it read its start then, it would run from 1
    // to 1 and the icon would jump to full at 0.2 s. The timeline ends at 0.2 + 0.2 = 0.4 s, or 24
    // frames.
    Fade icon;
    TweenHandle seq = tween::NewSequence(e)
                          .Append(icon.To(object, 0.0f, 0.2f))
                          .InsertCallback(0.15f, Note("swap"))
                          .Insert(0.2f, icon.To(object, 1.0f, 0.2f));
    EXPECT_NEAR(seq.Duration(), 0.4f, 1e-6f);
    e.RunFrames(6);
    // Out-quad at 0.5 is 0.75, so alpha has gone from 1 down to 0.25.
    EXPECT_NEAR(icon.alpha, 0.25f, 1e-4f) << "default out-quad at half time";
    e.RunFrames(2);
    EXPECT_TRUE(log.empty());
    e.RunFrame();
    EXPECT_EQ(log, std::vector<std::string>{"swap@9"});
    e.RunFrames(3);
    EXPECT_NEAR(icon.alpha, 0.0f, 1e-4f);
    e.RunFrames(6);
    EXPECT_NEAR(icon.alpha, 0.75f, 1e-4f) << "the second fade starts from 0, read at 0.2 s";
    e.RunFrames(6);
    EXPECT_EQ(icon.alpha, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, JoinStartsWithTheLastAppendedAndAppendAfterEverything) {
    // The first move takes 0 to 0.5 s. The second starts at 0.5 s and the joined scale shares that
    // start, not the end of the second. The callback goes to 1.0 s, the end of the longest item,
    // and fires before the sequence's own completion.
    TweenHandle seq = tween::NewSequence(e)
                          .Append(tween::DoMoveX(t, 1.0f, 0.5f).OnStart(Note("a")))
                          .Append(tween::DoMoveY(t, 1.0f, 0.5f).OnStart(Note("b")))
                          .Join(tween::DoScale(t, 2.0f, 0.25f).OnStart(Note("joined")))
                          .AppendCallback(Note("end"))
                          .OnComplete(Note("done"));
    EXPECT_NEAR(seq.Duration(), 1.0f, 1e-6f);
    e.RunFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@30", "joined@30", "end@60", "done@60"}));
}

TEST_F(TweenFixture, IntervalsShiftAndLengthenTheTimeline) {
    // Before the last call the move ends at 0.1 s and the callback sits at 0.2 s. PrependInterval
    // shifts both by 0.1 s, to frames 12 and 18.
    TweenHandle seq = tween::NewSequence(e)
                          .Append(tween::DoMoveX(t, 1.0f, 0.1f).OnComplete(Note("moved")))
                          .AppendInterval(0.1f)
                          .AppendCallback(Note("after gap"))
                          .PrependInterval(0.1f);
    EXPECT_NEAR(seq.Duration(), 0.3f, 1e-6f);
    e.RunFrames(18);
    EXPECT_EQ(log, (std::vector<std::string>{"moved@12", "after gap@18"}));
}

TEST_F(TweenFixture, CallbacksFireOnceEachInTimeOrderWhenOneStepJumpsPastThem) {
    tween::NewSequence(e)
        .InsertCallback(0.95f, Note("white"))
        .InsertCallback(0.05f, Note("green"))
        .InsertCallback(0.9f, Note("red"))
        .InsertCallback(0.5f, Note("yellow"))
        .Insert(0.0f, tween::DoMoveX(t, 1.0f, 1.0f));
    // Advancing the tweens directly leaves the frame counter at 0, hence the "@0". One step of 5 s
    // passes the whole 1 s timeline, so the order has to come from the callback times and not from
    // the order of insertion.
    Tweens::Of(e).Advance(5.0);
    EXPECT_EQ(log, (std::vector<std::string>{"green@0", "yellow@0", "red@0", "white@0"}));
    // The sequence is over, so further time must not fire anything again.
    Tweens::Of(e).Advance(5.0);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TweenFixture, CallbacksAtFractionsOfTheTimelineFireInTheirFrames) {
    tween::NewSequence(e)
        .Append(tween::DoMoveY(t, -1.0f, 1.0f))
        .InsertCallback(0.05f, Note("green"))
        .InsertCallback(0.5f, Note("yellow"))
        .InsertCallback(0.9f, Note("red"))
        .InsertCallback(0.95f, Note("white"));
    // The frame is the time multiplied by 60, such as 0.05 * 60 = 3; rounding in the summed time
    // must not push a callback into the next frame. Ten frames past the end would reveal a
    // repeated call.
    e.RunFrames(70);
    EXPECT_EQ(log, (std::vector<std::string>{"green@3", "yellow@30", "red@54", "white@57"}));
}

// A popup: dim and scale together, the whole sequence eased in-out sine after 0.2 s.
TEST_F(TweenFixture, EasedDelayedSequenceRemapsTimeThenEachTweenEasesItself) {
    Fade dim;
    dim.alpha = 0.0f;
    t.SetLocalScale({0, 0, 0});
    TweenHandle seq = tween::NewSequence(e)
                          .Append(dim.To(object, 1.0f, 0.4f))
                          .Join(tween::DoScale(t, 1.0f, 0.4f).SetEase(Ease::InOutSine))
                          .SetEase(Ease::InOutSine)
                          .SetDelay(0.2f);
    e.RunFrames(12);
    EXPECT_EQ(dim.alpha, 0.0f) << "the delay is not eased and not part of the timeline";
    e.RunFrames(6);  // 0.1 s of 0.4: sequence progress InOutSine(0.25)
    // InOutSine(0.25) is about 0.146, so the timeline stands at about 0.059 s instead of 0.1 s.
    // The items then apply their own ease to that progress: the dim reaches about 0.27 and the
    // scale about 0.05.
    const float seqTime = EaseValue(Ease::InOutSine, 0.25f) * 0.4f;
    EXPECT_NEAR(dim.alpha, EaseValue(Ease::OutQuad, seqTime / 0.4f), 1e-4f);
    EXPECT_NEAR(t.GetLocalScale().x, EaseValue(Ease::InOutSine, seqTime / 0.4f), 1e-4f);
    e.RunFrames(6);  // halfway: in-out sine maps 0.5 to 0.5
    // Both items are at progress 0.5, where out-quad gives 0.75 and in-out sine 0.5.
    EXPECT_NEAR(dim.alpha, 0.75f, 1e-4f);
    EXPECT_NEAR(t.GetLocalScale().x, 0.5f, 1e-4f);
    e.RunFrames(12);
    EXPECT_EQ(dim.alpha, 1.0f);
    EXPECT_FALSE(seq.IsActive()) << "0.2 s delay + 0.4 s: done at frame 36";
}

// Three full turns, then a callback that starts an endless pulse.
TEST_F(TweenFixture, NestedLoopedTweenTakesAllItsLoopsBeforeTheNextItem) {
    // Declared outside the callback, which assigns it by reference, so that the pulse can be
    // checked after the sequence has ended.
    TweenHandle pulse;
    tween::NewSequence(e)
        .Append(tween::DoRotate(t, {0, 0, 360}, 0.5f, RotateMode::FastBeyond360)
                    .SetEase(Ease::InOutSine)
                    .SetLoops(3, LoopType::Restart)
                    .OnStepComplete(Note("turn")))
        .AppendCallback([&] {
            // Note returns a callable, which has to be called here by hand to write its entry.
            Note("pulse")();
            pulse = tween::DoScale(t, 0.8f, 0.25f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        });
    e.RunFrames(90);
    // The three turns take 1.5 s, or 90 frames. In the shared last frame, the step callback of the
    // nested tween comes before the item that follows it.
    EXPECT_EQ(log, (std::vector<std::string>{"turn@30", "turn@60", "turn@90", "pulse@90"}));
    EXPECT_TRUE(pulse.IsPlaying());
    e.RunFrames(14);  // started in frame 90, it advanced in frames 90 to 104: 0.25 s
    EXPECT_NEAR(t.GetLocalScale().x, 0.8f, 1e-4f);
    e.RunFrames(15);
    EXPECT_NEAR(t.GetLocalScale().x, 1.0f, 1e-4f) << "and grows back";
}

// An endless item would leave no place for what is appended after it. Its length in the sequence
// is therefore a single loop: 0.25 s, or 15 frames.
TEST_F(TweenFixture, NestedEndlessTweenCountsAsOneLoop) {
    tween::NewSequence(e)
        .Append(tween::DoMoveX(t, 1.0f, 0.25f).SetLoops(-1, LoopType::Yoyo))
        .AppendCallback(Note("next"));
    e.RunFrames(40);
    EXPECT_EQ(log, std::vector<std::string>{"next@15"});
    EXPECT_EQ(t.GetPosition().x, 1.0f) << "it stops after its one loop";
}

TEST_F(TweenFixture, SequenceLoopsRestartOrYoyoTheTimeline) {
    Transform& other = e.CreateObject("Other").GetTransform();
    tween::NewSequence(e)
        .Append(tween::DoMoveX(t, 1.0f, 0.1f).SetEase(Ease::Linear))
        .AppendCallback(Note("restart"))
        .SetLoops(2, LoopType::Restart);
    // The interval belongs to the timeline, which is 0.2 s long, so two loops take 0.4 s. At frame
    // 21 the way back has used 0.15 s and the timeline stands at 0.05 s, halfway through the move.
    tween::NewSequence(e)
        .Append(tween::DoMoveX(other, 1.0f, 0.1f).SetEase(Ease::Linear))
        .AppendInterval(0.1f)
        .SetLoops(2, LoopType::Yoyo);
    e.RunFrames(9);
    EXPECT_NEAR(t.GetPosition().x, 0.5f, 1e-4f) << "second loop starts from the start value again";
    EXPECT_EQ(other.GetPosition().x, 1.0f) << "yoyo: going back through the interval first";
    e.RunFrames(12);  // 0.35 s: 0.05 s from the end of the way back
    EXPECT_NEAR(other.GetPosition().x, 0.5f, 1e-4f);
    e.RunFrames(4);
    // A callback at the very end of the timeline fires once per loop, at 0.1 s and 0.2 s.
    EXPECT_EQ(log, (std::vector<std::string>{"restart@6", "restart@12"}));
    EXPECT_EQ(t.GetPosition().x, 1.0f);
    EXPECT_EQ(other.GetPosition().x, 0.0f);
}

TEST_F(TweenFixture, RestartingASequenceRewindsItsTweensAndFiresItsCallbacksAgain) {
    Fade icon;
    // Without SetAutoKill(false) the finished sequence would be gone and could not be checked as
    // complete.
    TweenHandle seq = tween::NewSequence(e)
                          .Append(icon.To(object, 0.0f, 0.2f))
                          .InsertCallback(0.15f, Note("swap"))
                          .Insert(0.2f, icon.To(object, 0.5f, 0.2f))
                          .SetAutoKill(false)
                          .Pause();
    e.RunFrames(3);
    EXPECT_EQ(icon.alpha, 1.0f) << "built paused";
    seq.Restart();
    e.RunFrames(18);
    // 0.3 s is halfway through the second fade, from 0 towards 0.5: 0.5 * 0.75 = 0.375.
    EXPECT_NEAR(icon.alpha, 0.375f, 1e-4f);
    seq.Restart();
    // Both fades write the same alpha, so the start of the first must win the rewind: 1, not the 0
    // from which the second began.
    EXPECT_EQ(icon.alpha, 1.0f) << "back to the first fade's start at once";
    e.RunFrames(24);
    EXPECT_EQ(icon.alpha, 0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"swap@12", "swap@30"}));
    EXPECT_TRUE(seq.IsComplete());
}

TEST_F(TweenFixture, SequenceRefusesItemsOnceStartedAndTweensCannotJoinTwice) {
    LogCapture capture;
    TweenHandle move = tween::DoMoveX(t, 1.0f, 0.1f);
    TweenHandle a = tween::NewSequence(e).Append(move);
    // The tween already belongs to the first sequence, so this Append is refused with an error and
    // the second sequence stays empty. The late callback below causes the other of the two errors.
    TweenHandle b = tween::NewSequence(e).Append(move);
    EXPECT_NEAR(b.Duration(), 0.0f, 1e-6f);
    e.RunFrame();
    a.AppendCallback(Note("late"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    move.Kill();
    EXPECT_TRUE(move.IsActive()) << "a nested tween goes with its sequence";
    e.RunFrames(10);
    // The refused callback must not fire, even though the sequence ran to its end.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(move.IsActive());
}
