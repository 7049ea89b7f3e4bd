// Routines that wait for tweens.
#include "TweenFixture.h"

#include "engine/tween/WaitForCompletion.h"

using namespace engine;
using brimtest::TweenFixture;

namespace {

// An empty component, there because routines are started on a component.
struct Host : Component {};

// Parameters are copied into the coroutine's frame, so the handle stays valid across the wait.
// `out` and `e` are plain pointers, and what they point to must outlive the routine.
Routine WaitFor(std::vector<std::string>* out, Engine* e, TweenHandle tween) {
    co_await WaitForCompletion(tween);
    out->push_back("resumed@" + std::to_string(e->GetTime().frameCount));
}

Routine ScaleThenMove(std::vector<std::string>* out, Engine* e, Handle<Transform> t) {
    // The tween is built when the routine reaches this line, so the second move does not exist
    // until the first wait is over.
    co_await WaitForCompletion(tween::DoScale(*t, 2.0f, 0.1f));
    out->push_back("scaled@" + std::to_string(e->GetTime().frameCount));
    co_await WaitForCompletion(tween::DoMoveX(*t, 1.0f, 0.1f));
    out->push_back("moved@" + std::to_string(e->GetTime().frameCount));
}

}  // namespace

TEST_F(TweenFixture, ARoutineResumesTheFrameAfterTheTweenCompletes) {
    Host& host = object.AddComponent<Host>();
    host.StartRoutine(ScaleThenMove(&log, &e, t));
    e.RunFrames(20);
    // Built before frame 1: done in frame 6, resumed in 7; the next built in 7 is done in 12.
    EXPECT_EQ(log, (std::vector<std::string>{"scaled@7", "moved@13"}));
}

TEST_F(TweenFixture, AKilledTweenReleasesItsWaiterAndADoneOneDoesNotWait) {
    Host& host = object.AddComponent<Host>();
    // Endless loops never complete by themselves, so killing the tween is the one thing here that
    // can end the wait.
    TweenHandle endless = tween::DoMoveX(t, 1.0f, 0.1f).SetLoops(-1);
    host.StartRoutine(WaitFor(&log, &e, endless));
    e.RunFrames(30);
    EXPECT_TRUE(log.empty());
    endless.Kill();
    e.RunFrame();
    EXPECT_EQ(log, std::vector<std::string>{"resumed@31"});

    // 0.05 s is 3 frames: it runs in frames 32 to 34 and, without auto-kill, is still there as a
    // completed tween when the routine asks.
    TweenHandle kept = tween::DoScale(t, 3.0f, 0.05f).SetAutoKill(false);
    e.RunFrames(3);
    host.StartRoutine(WaitFor(&log, &e, kept));
    // No frame is run after StartRoutine, so the routine must have gone through its wait and
    // logged within that call.
    EXPECT_EQ(log.back(), "resumed@34") << "already complete: no wait at all";
}

namespace {

// Starts a 0.1 s move in its per-frame hook of frame 2 and waits for it in a routine.
struct Mover : Component {
    // Must be set before frame 2, when Update first uses it; the test sets it right after adding
    // the component.
    std::vector<std::string>* out = nullptr;
    void Update() override {
        // Acts in one frame only, so a single move is built. Frame 2 already counts as its first
        // of six, which makes frame 7 the last.
        if (GetEngine().GetTime().frameCount != 2) return;
        TweenHandle move = tween::DoMoveX(GetTransform(), 1.0f, 0.1f).OnComplete([this] {
            out->push_back("complete@" + std::to_string(GetEngine().GetTime().frameCount));
        });
        StartRoutine(WaitFor(out, &GetEngine(), move));
    }
};

}  // namespace

TEST_F(TweenFixture, ATweenBuiltInAFrameHookCountsThatFrame) {
    object.AddComponent<Mover>().out = &log;
    e.RunFrames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"complete@7", "resumed@8"}));
}
