/*
 * Exercises routines, coroutines owned by a component and resumed by the engine's frames. Starting
 * one runs it at once up to its first wait; later frames carry it on, and the tests record the
 * frame number or count steps to see exactly when. The other half covers endings: by the routine
 * itself, by its host being switched off or destroyed, and by being stopped before a nested
 * routine begins. Routines write through pointers to locals of the test, which must outlive them.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Host : Component {};

struct RoutineFixture : ::testing::Test {
    Engine e;
    // The engine is declared first because members are initialised in order and these two
    // references point into it.
    GameObject& object = e.CreateObject("Host");
    Host& host = object.AddComponent<Host>();
    std::vector<std::string> log;
    std::int64_t Frame() const { return e.GetTime().frameCount; }
};

Routine WaitSeconds(std::vector<std::string>* out, Engine* e, float seconds) {
    out->push_back("start@" + std::to_string(e->GetTime().frameCount));
    co_await WaitForSeconds{seconds};
    out->push_back("done@" + std::to_string(e->GetTime().frameCount));
}

TEST_F(RoutineFixture, StartRunsToTheFirstWaitAndSecondsCountFromTheNextFrame) {
    e.RunFrame();  // frame 1
    host.StartRoutine(WaitSeconds(&log, &e, 2.0f));
    // Nothing has run since the start call, so this entry proves that the body ran inside
    // StartRoutine.
    EXPECT_EQ(log, std::vector<std::string>{"start@1"});
    // This reaches frame 120, one short. The start in frame 1 plus 120 frames makes 121.
    e.RunFrames(119);
    EXPECT_EQ(log.size(), 1u);
    e.RunFrame();
    EXPECT_EQ(log.back(), "done@121") << "2 s is 120 frames of 1/60 s, not 121";
}

TEST_F(RoutineFixture, ZeroSecondsAndNextFrameResumeInTheNextFrame) {
    host.StartRoutine(WaitSeconds(&log, &e, 0.0f));
    EXPECT_EQ(log.size(), 1u);
    e.RunFrame();
    EXPECT_EQ(log.back(), "done@1");
}

Routine EndOfFrameTwice(std::vector<std::string>* out, Engine* e) {
    co_await EndOfFrame{};
    out->push_back("eof1@" + std::to_string(e->GetTime().frameCount));
    co_await EndOfFrame{};
    out->push_back("eof2@" + std::to_string(e->GetTime().frameCount));
}

struct Starter : Component {
    std::vector<std::string>* out = nullptr;
    void Update() override {
        // Update comes before the end of the frame, so the first wait can still finish in frame 1.
        // The second begins during that very step and must hold until frame 2.
        if (GetEngine().GetTime().frameCount == 1) StartRoutine(EndOfFrameTwice(out, &GetEngine()));
    }
};

TEST_F(RoutineFixture, EndOfFrameResumesInTheSameFrameThenTheNext) {
    object.AddComponent<Starter>().out = &log;
    e.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"eof1@1", "eof2@2"}));
}

Routine Inner(std::vector<std::string>* out) {
    out->push_back("inner");
    co_await NextFrame{};
    out->push_back("inner done");
}
Routine Outer(std::vector<std::string>* out) {
    // Awaiting a routine runs it straight away to its own first wait, so its first entry is logged
    // before StartRoutine returns.
    co_await Inner(out);
    out->push_back("outer after inner");
}

TEST_F(RoutineFixture, NestedRoutineResumesItsParentWhenItEnds) {
    host.StartRoutine(Outer(&log));
    EXPECT_EQ(log, std::vector<std::string>{"inner"});
    e.RunFrame();
    // The parent goes on in the same frame in which the inner routine ends, with no extra frame in
    // between.
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "inner done", "outer after inner"}));
}

Routine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}
Routine WaitOn(RoutineHandle other, bool* woke) {
    co_await WaitRoutine{other};
    *woke = true;
}

TEST_F(RoutineFixture, RoutinesEndWithTheirHostsObjectAndWaitersWake) {
    int ticks = 0;
    bool woke = false;
    RoutineHandle forever = host.StartRoutine(Forever(&ticks));
    GameObject& other = e.CreateObject("Other");
    other.AddComponent<Host>().StartRoutine(WaitOn(forever, &woke));
    e.RunFrames(2);
    // One tick comes from the start itself and one from each of the two frames.
    EXPECT_EQ(ticks, 3);
    host.SetEnabled(false);
    e.RunFrame();
    EXPECT_EQ(ticks, 4) << "disabling the component alone does not stop it";
    object.SetActive(false);
    // No frame has run since the object was switched off, so the routine must end inside
    // SetActive. The waiter belongs to another object and survives to wake up.
    EXPECT_FALSE(e.GetRoutines().IsRunning(forever));
    e.RunFrame();
    EXPECT_EQ(ticks, 4);
    EXPECT_TRUE(woke) << "a wait on a routine ends when that routine ends for any reason";
}

TEST_F(RoutineFixture, DestroyedHostEndsItsRoutinesAndPendingHostDoesNotResume) {
    int ticks = 0;
    RoutineHandle r = host.StartRoutine(Forever(&ticks));
    // The object is removed later in the frame, so without a check for pending destruction the
    // routine would get one more tick first.
    e.Destroy(object);
    e.RunFrame();
    EXPECT_EQ(ticks, 1) << "no resume once destruction is requested";
    EXPECT_FALSE(e.GetRoutines().IsRunning(r));
}

TEST_F(RoutineFixture, StartingOnAnInactiveHostIsRefusedWithALogLine) {
    int ticks = 0;
    object.SetActive(false);
    LogCapture capture;
    RoutineHandle r = host.StartRoutine(Forever(&ticks));
    // The refusal shows as an empty handle, and the tick count shows that not even the part before
    // the first wait ran.
    EXPECT_FALSE(r);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(capture.Lines().size(), 1u);
}

Routine StopsItself(Component* self, int* after) {
    co_await NextFrame{};
    self->StopAllRoutines();
    ++*after;  // runs to the next wait, then ends there
    co_await NextFrame{};
    ++*after;
}

TEST_F(RoutineFixture, ARoutineMayStopItself) {
    int after = 0;
    host.StartRoutine(StopsItself(&host, &after));
    e.RunFrames(3);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(e.GetRoutines().RunningCount(), 0u);
}

TEST_F(RoutineFixture, WaitUntilPollsInLaterFrames) {
    bool flag = false;
    bool done = false;
    // A static function keeps its parameters in the coroutine's own frame. A capturing lambda as
    // the coroutine would leave its captures in a temporary that is gone before the first resume.
    struct Local {
        static Routine Run(bool* flag, bool* done) {
            co_await WaitUntil{[flag] { return *flag; }};
            *done = true;
        }
    };
    host.StartRoutine(Local::Run(&flag, &done));
    e.RunFrames(3);
    EXPECT_FALSE(done);
    flag = true;
    // The predicate is polled, so setting the flag does nothing until the next frame runs.
    e.RunFrame();
    EXPECT_TRUE(done);
}

}  // namespace

namespace {

Routine HostChange(GameObject* host, bool destroy, int* steps) {
    co_await NextFrame{};
    if (destroy) host->GetEngine().Destroy(*host);
    else host->SetActive(false);
    ++*steps;  // runs on to its next wait
    co_await NextFrame{};
    ++*steps;
}

TEST_F(RoutineFixture, ARoutineThatDestroysOrDeactivatesItsHostEndsAtItsNextWait) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroys" : "deactivates");
        // Each round uses its own engine, so the running count covers this routine alone.
        Engine local;
        GameObject& o = local.CreateObject("Host");
        int steps = 0;
        o.AddComponent<Host>().StartRoutine(HostChange(&o, destroy, &steps));
        local.RunFrames(3);
        // Three frames leave room for a wrong second resume, which would make this 2.
        EXPECT_EQ(steps, 1);
        EXPECT_EQ(local.GetRoutines().RunningCount(), 0u);
    }
}

Routine Nested() { co_await NextFrame{}; }
Routine StopsThenNests(Component* self, bool* after) {
    // This happens in the first run, inside StartRoutine, so the routine is already stopped when
    // it reaches the await below.
    self->StopAllRoutines();
    co_await Nested();  // never started: its frame is freed with this one
    *after = true;
}

TEST_F(RoutineFixture, ARoutineStoppedBeforeItsNestedRoutineStartsFreesIt) {
    bool after = false;
    host.StartRoutine(StopsThenNests(&host, &after));
    e.RunFrames(2);
    EXPECT_FALSE(after);
    EXPECT_EQ(e.GetRoutines().RunningCount(), 0u);  // and AddressSanitizer sees no leak
}

}  // namespace
