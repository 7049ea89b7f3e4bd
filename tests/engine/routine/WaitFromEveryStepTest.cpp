/*
 * Checks one rule for each combination of eight frame steps and three waits: a routine started in
 * frame n resumes in n + 1, or n + 120 for two seconds, whichever step started it. A launcher
 * component starts the routine from its own callbacks, from a helper routine, or from subsystem
 * hooks. It records the frame of the launch and the routine records the frame of its return.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// The step of the frame a routine is started from.
enum class Step { Input = 1, Start, FixedStep, Update, Routines, LateFrame, Render, EndOfFrame };
enum class Wait { NextFrame, ZeroSeconds, TwoSeconds };

Routine WaitThenNote(Wait wait, Engine* e, std::int64_t* resumed) {
    if (wait == Wait::NextFrame) co_await NextFrame{};
    else co_await WaitForSeconds{wait == Wait::ZeroSeconds ? 0.0f : 2.0f};
    *resumed = e->GetTime().frameCount;
}

struct Launcher : Component {
    Step step = Step::Input;
    Wait wait = Wait::NextFrame;
    std::int64_t launched = -1;
    std::int64_t resumed = -1;

    void Launch(Step from) {
        // Every step calls this in every frame; only the chosen one gets through, and only once.
        if (from != step || launched >= 0) return;
        launched = GetEngine().GetTime().frameCount;
        StartRoutine(WaitThenNote(wait, &GetEngine(), &resumed));
    }
    // These two steps have no callback here, so a helper routine waits its way into them and
    // launches from there.
    static Routine LaunchAfter(Launcher* self, bool endOfFrame) {
        if (endOfFrame) co_await engine::EndOfFrame{};
        else co_await NextFrame{};
        self->Launch(endOfFrame ? Step::EndOfFrame : Step::Routines);
    }
    void Start() override {
        Launch(Step::Start);
        if (step == Step::Routines || step == Step::EndOfFrame) StartRoutine(LaunchAfter(this, step == Step::EndOfFrame));
    }
    void FixedUpdate() override { Launch(Step::FixedStep); }
    void Update() override { Launch(Step::Update); }
};

// Launches from the subsystem steps: input (where clicks are handled), late frame, render.
struct StepHooks : Subsystem {
    Handle<Launcher> launcher;
    // The hooks also run in the frames before a launcher exists, when the handle is still empty.
    void OnInput(Engine&) override { if (launcher) launcher->Launch(Step::Input); }
    void OnLateFrame(Engine&) override { if (launcher) launcher->Launch(Step::LateFrame); }
    void OnRender(Engine&) override { if (launcher) launcher->Launch(Step::Render); }
};

TEST(WaitsStartedInAFrame, ResumeAsIfStartedAfterItWhateverTheStep) {
    // The bounds are the first and last values of Step, so a new step needs the upper one raised.
    for (int s = 1; s <= 8; ++s) {
        for (Wait wait : {Wait::NextFrame, Wait::ZeroSeconds, Wait::TwoSeconds}) {
            SCOPED_TRACE("step " + std::to_string(s) + ", wait " + std::to_string(static_cast<int>(wait)));
            Engine e;
            auto& hooks = e.AddSubsystem<StepHooks>();
            // The counter stands at 3 before the launcher exists, so a launch outside a running
            // frame would record 3 and fail the check below.
            e.RunFrames(3);
            auto& launcher = e.CreateObject("Launcher").AddComponent<Launcher>();
            // The step and wait are set before the next frame, so they are in place when the
            // launcher's callbacks first run.
            launcher.step = static_cast<Step>(s);
            launcher.wait = wait;
            hooks.launcher = &launcher;
            // The limit is a little above the 120 frames of the longest wait, so a routine that
            // never resumes fails the test instead of hanging it.
            for (int i = 0; i < 130 && launcher.resumed < 0; ++i) e.RunFrame();
            ASSERT_GT(launcher.launched, 3) << "launched inside a frame";
            const int frames = wait == Wait::TwoSeconds ? 120 : 1;
            EXPECT_EQ(launcher.resumed, launcher.launched + frames);
        }
    }
}

}  // namespace
