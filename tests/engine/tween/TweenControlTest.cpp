// Pause, play, restart, kill, complete, kept tweens, targets and the pool.
#include "TweenFixture.h"

using namespace engine;
using brimtest::TweenFixture;

// A frame lasts 1/60 s, so the 0.1 s tween needs six frames, and three of them bring x to 5. The
// kill freezes it there, and later calls through the dead handle must neither move the object nor
// bring the tween back.
TEST_F(TweenFixture, KillLeavesTheValueFiresNothingAndLeavesADeadHandle) {
    TweenHandle h = tween::DoMoveX(t, 10.0f, 0.1f).SetEase(Ease::Linear).OnComplete(Note("complete"));
    e.RunFrames(3);
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    e.RunFrames(10);
    EXPECT_NEAR(t.GetPosition().x, 5.0f, 1e-4f);
    EXPECT_TRUE(log.empty());
    h.Play();
    h.Restart();
    h.Complete();
    h.SetEase(Ease::InBack).SetLoops(3);
    e.RunFrames(10);
    EXPECT_NEAR(t.GetPosition().x, 5.0f, 1e-4f) << "every call on a killed tween is a no-op";
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_FALSE(TweenHandle{}.IsActive());
}

// The kill comes in frame 2, well inside the 30 frames of delay. The tween has not started yet, so
// completing it fires the start callback first and then completion, both in that frame.
TEST_F(TweenFixture, KillCompletingJumpsToTheEndAndFiresCompletion) {
    TweenHandle h = tween::DoMoveX(t, 10.0f, 1.0f).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("complete"));
    e.RunFrames(2);
    h.Kill(true);
    EXPECT_EQ(t.GetPosition().x, 10.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start@2", "complete@2"}));
    EXPECT_FALSE(h.IsActive());
}

// Without auto-kill a completed tween stays active but no longer plays, so its handle can still be
// used.
TEST_F(TweenFixture, CompleteOnAKeptTweenKeepsIt) {
    TweenHandle h = tween::DoScale(t, 2.0f, 1.0f).SetAutoKill(false);
    e.RunFrame();
    h.Complete();
    EXPECT_EQ(t.GetLocalScale(), (Vec3{2, 2, 2}));
    EXPECT_TRUE(h.IsComplete());
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
}

TEST_F(TweenFixture, KillByTargetAndKillAll) {
    Transform& other = e.CreateObject("Other").GetTransform();
    tween::DoMoveX(t, 1.0f, 1.0f);
    tween::DoScale(t, 2.0f, 1.0f);
    TweenHandle kept = tween::DoMoveX(other, 1.0f, 1.0f);
    // The sequence holds one tween on each object, so killing by target has to reach inside it
    // without ending it.
    TweenHandle seq = tween::NewSequence(e)
                          .Append(tween::DoMoveY(t, 1.0f, 1.0f))
                          .Join(tween::DoMoveY(other, 1.0f, 1.0f));
    e.RunFrame();
    EXPECT_EQ(tween::Kill(t), 3) << "two of its own, one inside a sequence";
    e.RunFrames(5);
    EXPECT_EQ(t.GetLocalScale().x, t.GetLocalScale().y);
    const float xAfterKill = t.GetPosition().x;
    const float yAfterKill = t.GetPosition().y;
    e.RunFrames(5);
    EXPECT_EQ(t.GetPosition().x, xAfterKill);
    EXPECT_EQ(t.GetPosition().y, yAfterKill) << "the nested tween on it stopped";
    EXPECT_TRUE(kept.IsPlaying());
    EXPECT_TRUE(seq.IsPlaying()) << "the sequence goes on with its other tween";
    EXPECT_GT(other.GetPosition().y, 0.0f);
    // The two left are the separate tween on the other object and the sequence; the tween nested
    // in the sequence is not counted by itself.
    EXPECT_EQ(tween::KillAll(e), 2);
    EXPECT_EQ(Tweens::Of(e).ActiveCount(), 0);
}

TEST_F(TweenFixture, PauseHoldsTogglePauseAndPlayResume) {
    // Six units in six frames with a linear ease make one unit a frame, so x counts the frames in
    // which the tween really advanced.
    TweenHandle h = tween::DoMoveX(t, 6.0f, 0.1f).SetEase(Ease::Linear);
    e.RunFrames(2);
    h.Pause();
    EXPECT_FALSE(h.IsPlaying());
    e.RunFrames(10);
    EXPECT_NEAR(t.GetPosition().x, 2.0f, 1e-4f);
    h.TogglePause();
    e.RunFrame();
    EXPECT_NEAR(t.GetPosition().x, 3.0f, 1e-4f);
    // This toggle pauses again, so the next frame adds nothing and the three after Play() go from
    // 3 to 6.
    h.TogglePause();
    e.RunFrame();
    h.Play();
    e.RunFrames(3);
    EXPECT_EQ(t.GetPosition().x, 6.0f);
}

TEST_F(TweenFixture, RestartGoesBackToTheStartAndRunsTheDelayAgain) {
    TweenHandle h =
        tween::DoMoveX(t, 6.0f, 0.1f).SetEase(Ease::Linear).SetDelay(0.05f).OnStart(Note("start"));
    // The delay takes three frames and the move six: after frame 6 the move is half done, at x =
    // 3. Restart puts the start value back at once, before another frame runs, and the whole
    // course then takes nine more frames. The start callback therefore fires in frame 3 and again
    // in frame 9.
    e.RunFrames(6);
    EXPECT_NEAR(t.GetPosition().x, 3.0f, 1e-4f);
    h.Restart();
    EXPECT_EQ(t.GetPosition().x, 0.0f);
    e.RunFrames(2);
    EXPECT_EQ(t.GetPosition().x, 0.0f) << "in the delay again";
    e.RunFrames(7);
    EXPECT_EQ(t.GetPosition().x, 6.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"start@3", "start@9"}));
}

// A ball that passes two teleporters: the shrink and the grow are built once, paused and kept.
TEST_F(TweenFixture, PlayingACompletedKeptTweenReplaysItAndItsStartCallbackFiresAgain) {
    bool colliderOn = true;
    TweenHandle shrink = tween::DoScale(t, 0.0f, 0.15f).SetAutoKill(false).OnStart([&] { colliderOn = false; }).Pause();
    TweenHandle grow = tween::DoScale(t, 1.0f, 0.2f).SetAutoKill(false).OnStart([&] { colliderOn = true; }).Pause();
    e.RunFrames(5);
    EXPECT_EQ(t.GetLocalScale().x, 1.0f);
    // In the first pass Play() merely ends the pause. The second pass is the real replay: both
    // tweens are complete by then and must run from their beginning again.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        shrink.Play();
        e.RunFrame();
        EXPECT_FALSE(colliderOn);
        // With the frame before, this makes the ten frames that cover the shrink's nine; the grow
        // below gets exactly its twelve.
        e.RunFrames(9);
        EXPECT_EQ(t.GetLocalScale().x, 0.0f);
        EXPECT_TRUE(shrink.IsComplete());
        grow.Play();
        e.RunFrame();
        EXPECT_TRUE(colliderOn);
        e.RunFrames(11);
        EXPECT_EQ(t.GetLocalScale().x, 1.0f);
    }
}

TEST_F(TweenFixture, LaterStartedTweensWriteLast) {
    std::vector<std::string> writes;
    auto writer = [&](const char* name) { return [&writes, name] { writes.emplace_back(name); }; };
    TweenHandle first = tween::DoMoveX(t, 10.0f, 1.0f).OnUpdate(writer("first")).Pause();
    tween::DoMoveX(t, -10.0f, 1.0f).OnUpdate(writer("second"));
    e.RunFrame();
    first.Play();  // built first, started now: it writes after the other one
    e.RunFrame();
    EXPECT_EQ(writes, (std::vector<std::string>{"second", "second", "first"}));
    // After two frames the second tween has written about -0.656. The first starts from that value
    // in the same frame and covers about 0.033 of the way to 10, which gives about -0.303.
    // Starting from 0 instead would give about 0.33.
    const float second = -10.0f * EaseValue(Ease::OutQuad, 2.0f / 60.0f);
    EXPECT_NEAR(t.GetPosition().x, second + (10.0f - second) * EaseValue(Ease::OutQuad, 1.0f / 60.0f), 1e-4f)
        << "its start is the value the other one wrote just before";
}

TEST_F(TweenFixture, TweensOnInactiveTargetsRunAndDestroyedTargetsEndThemSilently) {
    GameObject& hidden = e.CreateObject("Hidden");
    hidden.SetActive(false);
    GameObject& doomed = e.CreateObject("Doomed");
    int writesToDoomed = 0;
    tween::DoMoveX(hidden.GetTransform(), 1.0f, 0.1f);
    // The getter and setter do not touch the object; naming it as the target is what ties the
    // tween's life to it.
    TweenHandle dying = tween::To(doomed, [] { return 0.0f; }, [&](float) { ++writesToDoomed; }, 1.0f, 1.0f)
                            .OnComplete(Note("complete"))
                            .OnUpdate([&] {});
    TweenHandle seq = tween::NewSequence(e)
                          .Append(tween::DoMoveX(doomed.GetTransform(), 1.0f, 0.5f))
                          .AppendCallback(Note("sequence callback"));
    // A ball's shrink, built paused and kept, and a finished kept one.
    TweenHandle paused = tween::DoScale(doomed.GetTransform(), 0.0f, 0.15f).SetAutoKill(false).Pause();
    // Shorter than one frame, so it is complete, but kept, well before its target is destroyed.
    TweenHandle kept = tween::DoMoveZ(doomed.GetTransform(), 1.0f, 0.01f).SetAutoKill(false);
    e.RunFrames(2);
    ASSERT_TRUE(kept.IsComplete());
    e.Destroy(doomed);
    e.RunFrame();  // destruction is carried out at the end of this frame
    // Counted only after the frame that carries out the destruction, since the tween may still
    // write during that frame.
    const int writes = writesToDoomed;
    // One second is longer than any of these tweens, so one that had survived its target would
    // have written or fired a callback by now.
    e.RunFrames(60);
    EXPECT_EQ(writesToDoomed, writes);
    EXPECT_FALSE(dying.IsActive());
    EXPECT_FALSE(seq.IsActive()) << "a sequence ends with the targets of its tweens";
    EXPECT_FALSE(paused.IsActive()) << "paused and kept tweens end with their target too";
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(Tweens::Of(e).ActiveCount(), 0) << "only the hidden one's tween was left, and it has finished";
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(hidden.GetTransform().GetPosition().x, 1.0f);
}

TEST_F(TweenFixture, ACallbackMayBuildKillOrRestartTweens) {
    TweenHandle chained;
    TweenHandle self;
    self = tween::DoMoveX(t, 1.0f, 0.05f).OnComplete([&] {
        chained = tween::DoMoveY(t, 1.0f, 0.05f).OnComplete(Note("chained"));
    });
    TweenHandle killer = tween::DoScale(t, 3.0f, 1.0f);
    // The callback holds its own copy of the handle and kills the tween from within that tween's
    // update.
    killer.OnUpdate([killer] { killer.Kill(); });
    // The first tween completes in frame 3 and its callback builds the next one, which also takes
    // three frames. Because that one advances in the frame it was built in, it uses frames 3, 4
    // and 5 and reports "chained@5"; waiting for the next frame would make it 6.
    e.RunFrames(3);
    EXPECT_TRUE(chained.IsActive()) << "built in frame 3, it advanced in frame 3";
    EXPECT_FALSE(killer.IsActive());
    e.RunFrames(3);
    EXPECT_EQ(log, std::vector<std::string>{"chained@5"});
}

// Completion comes in frame 3, and the two frames after it show that the error is logged once and
// not repeated. The end value is kept although the callback threw.
TEST_F(TweenFixture, AThrowingCallbackIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    tween::DoMoveX(t, 1.0f, 0.05f).OnComplete([] { throw std::runtime_error("broken handler"); });
    e.RunFrames(5);
    EXPECT_EQ(capture.Count(LogLevel::Error, "broken handler"), 1);
    EXPECT_EQ(t.GetPosition().x, 1.0f);
}

// A thrown int does not derive from std::exception, so a handler for that type alone would let it
// escape from RunFrames().
TEST_F(TweenFixture, ACallbackThrowingSomethingThatIsNoExceptionIsLoggedToo) {
    LogCapture capture;
    tween::DoMoveX(t, 1.0f, 0.05f).OnComplete([] { throw 7; });
    ASSERT_NO_THROW(e.RunFrames(5));
    EXPECT_EQ(capture.Count(LogLevel::Error, "not a std::exception"), 1);
    EXPECT_EQ(t.GetPosition().x, 1.0f);
}

TEST_F(TweenFixture, CapacityPreAllocatesAndGrowsWithoutDroppingATween) {
    Tweens& tweens = Tweens::Of(e);
    tweens.SetCapacity(4, 1);
    // The two capacities add up to the number of slots made in advance.
    EXPECT_EQ(tweens.PoolSize(), 5u);
    // The pointers are kept while more objects are created, so the test relies on transforms
    // staying where they are in memory.
    std::vector<Transform*> boxes;
    // Twenty tweens at once are more than the five slots, so the pool must grow while earlier
    // tweens are active, and each of them must still reach its end.
    for (int i = 0; i < 20; ++i) {
        boxes.push_back(&e.CreateObject("Box" + std::to_string(i)).GetTransform());
        tween::DoMoveX(*boxes.back(), 1.0f, 0.1f);
    }
    EXPECT_EQ(tweens.ActiveCount(), 20);
    e.RunFrames(6);
    for (Transform* b : boxes) EXPECT_EQ(b->GetPosition().x, 1.0f);
    const std::size_t grown = tweens.PoolSize();
    EXPECT_GE(grown, 20u);
    // The first twenty have finished and been killed, so the same number again must fit without
    // further growth.
    for (Transform* b : boxes) tween::DoMoveX(*b, 0.0f, 0.1f);
    e.RunFrames(6);
    EXPECT_EQ(tweens.PoolSize(), grown) << "finished tweens' slots are reused";
}

// Uses no fixture, because the engines need lifetimes of their own: the first is destroyed while
// its tween is still running and a handle to it lives on.
TEST(TweenEngines, AHandleOfAnotherOrAGoneEngineIsDead) {
    TweenHandle fromGone;
    {
        Engine first;
        Transform& t = first.CreateObject("Box").GetTransform();
        fromGone = tween::DoMoveX(t, 1.0f, 1.0f);
        EXPECT_TRUE(fromGone.IsActive());
    }
    Engine second;
    Transform& t = second.CreateObject("Box").GetTransform();
    TweenHandle here = tween::DoMoveX(t, 1.0f, 1.0f);
    EXPECT_FALSE(fromGone.IsActive());
    // Killing through the old handle must do nothing, and above all must not hit the tween of the
    // engine that came after.
    fromGone.Kill();
    EXPECT_TRUE(here.IsActive());
}
