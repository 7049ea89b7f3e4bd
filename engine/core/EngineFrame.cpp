// The frame: starts, fixed steps, updates and the end of the frame, in that order.

#include "engine/core/Engine.h"

namespace engine {

void Engine::RunStarts() {
    // Index loop: a Start may enable components that join the queue for the next frame.
    std::vector<Component*> waiting;
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (c->started_ || c->destroyPending_ || registry_.Find(c->Id()) != c) continue;
        if (c->enabledFrame_ >= time_.frameCount || !c->IsActiveAndEnabled() || c->IsDestroyPending()) {
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        c->inStartQueue_ = false;
        GuardHook(*c, "Start", [&] { c->Start(); });
    }
    startQueue_ = std::move(waiting);
    for (Component* c : startQueue_) c->inStartQueue_ = true;
}

void Engine::RunFixedSteps(double ticks) {
    accumulatorTicks_ += ticks;
    const int maxSteps = config_.headless ? 1 << 20 : config_.maxStepsPerFrame;
    int steps = 0;
    const float frameDelta = time_.deltaTime;
    while (accumulatorTicks_ + 1e-9 >= Time::kTicksPerStep && steps < maxSteps) {
        accumulatorTicks_ -= Time::kTicksPerStep;
        ++steps;
        time_.inFixedStep = true;
        time_.deltaTime = Time::kFixedDeltaTime;
        // The frame's end less what the accumulator still holds.
        time_.fixedTime = time_.time + frameDelta - accumulatorTicks_ / Time::kTicksPerSecond;
        // By index up to the count at the start: components made by a hook wait for their Start.
        const std::size_t count = fixedUpdaters_.size();
        for (std::size_t i = 0; i < count && i < fixedUpdaters_.size(); ++i) {
            Component* c = fixedUpdaters_[i];
            if (Runnable(*c)) GuardHook(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
        }
        ForEachSubsystem([this](Subsystem& s) { s.OnFixedStep(*this); });
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
    }
    if (steps == maxSteps && accumulatorTicks_ >= Time::kTicksPerStep) accumulatorTicks_ = 0.0;
    stepsInLastFrame_ = steps;
}

void Engine::RunUpdates() {
    const std::size_t count = updaters_.size();
    for (std::size_t i = 0; i < count && i < updaters_.size(); ++i) {
        Component* c = updaters_[i];
        if (Runnable(*c)) GuardHook(*c, "Update", [&] { c->Update(); });
    }
}

void Engine::EndOfFrame() {
    routines_.StepEndOfFrame(time_.frameCount);
    SweepDestroyed();
    routines_.EndRoutinesOfDeadHosts();
    ReplaceScene();
}

void Engine::BeginFrame(double unscaledSeconds, double ticks) {
    ++time_.frameCount;
    routines_.BeginFrame(time_.frameCount);
    // Time at the start of this frame: the frames before it.
    if (config_.headless) {
        // Counted in ticks, not summed: 60 float frame times added into a double
        // make 1.0000000521540642, not 1.
        elapsedTicks_ += lastFrameTicks_ * lastTimeScale_;
        elapsedUnscaledTicks_ += lastFrameTicks_;
        time_.time = elapsedTicks_ / Time::kTicksPerSecond;
        time_.unscaledTime = elapsedUnscaledTicks_ / Time::kTicksPerSecond;
        lastFrameTicks_ = ticks;
        lastTimeScale_ = time_.timeScale;
    } else {
        time_.time += time_.deltaTime;  // the real-time clock of a window
        time_.unscaledTime += time_.unscaledDeltaTime;
    }
    time_.unscaledDeltaTime = static_cast<float>(unscaledSeconds);
    time_.deltaTime = static_cast<float>(unscaledSeconds * time_.timeScale);
}

void Engine::RunFrameSteps(double ticks) {
    // Cleared however the frame ends: a start-up LoadSceneNow after it must build at once.
    struct InFrame {
        bool& flag;
        explicit InFrame(bool& f) : flag(f) { flag = true; }
        ~InFrame() { flag = false; }
        InFrame(const InFrame&) = delete;
        InFrame& operator=(const InFrame&) = delete;
    } inFrame(inFrame_);
    lastFramePresented_ = true;
    ForEachSubsystem([this](Subsystem& s) { s.OnInput(*this); });                      // 1
    RunStarts();                                                         // 2
    RunFixedSteps(ticks * time_.timeScale);                              // 3
    RunUpdates();                                                        // 4
    routines_.StepFrame(time_.frameCount, time_.deltaTime);              // 5
    ForEachSubsystem([this](Subsystem& s) { s.OnLateFrame(*this); });                  // 6
    ForEachSubsystem([this](Subsystem& s) { s.OnRender(*this); });                     // 7
    EndOfFrame();                                                        // 8
    if (lastFramePresented_)
        ForEachSubsystem([this](Subsystem& s) { s.OnPresent(*this); });
}

void Engine::RunFrame() {
    constexpr double kFrame = static_cast<double>(Time::kTicksPerHeadlessFrame) / Time::kTicksPerSecond;
    BeginFrame(kFrame, Time::kTicksPerHeadlessFrame);
    RunFrameSteps(Time::kTicksPerHeadlessFrame);
}

void Engine::RunFrame(double realDeltaSeconds) {
    if (config_.headless) return RunFrame();
    BeginFrame(realDeltaSeconds, realDeltaSeconds * Time::kTicksPerSecond);
    RunFrameSteps(realDeltaSeconds * Time::kTicksPerSecond);
}

}  // namespace engine
