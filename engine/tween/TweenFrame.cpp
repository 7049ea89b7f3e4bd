// The frame: every live tween advances by its own clock and applies its value.

#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweensBusy.h"
#include "engine/tween/TweenSpans.h"
#include "engine/tween/TweenValues.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine {

using namespace tweenspans;

// Drives the top-level tweens once per frame, passing each through its delay, its start, its value
// and its callbacks. Advance walks order_, AdvanceTop turns elapsed time into a position, and
// GotoTop renders it and handles completion. Callbacks can kill or restart the tween in hand, so
// the steps return false when it is gone and their callers stop there. Released slots and holes in
// the order are dealt with only after the walk.
void Tweens::OnLateFrame(Engine& engine) { Advance(engine.GetTime().deltaTime); }

void Tweens::Advance(double seconds) {
    // A callback that calls Advance again gets no nested pass.
    if (inPass_) return;
    inPass_ = true;
    ++pass_;
    {
        TweensBusy busy(busy_);
        // By index: callbacks may start tweens, which join the end of this pass.
        for (std::size_t i = 0; i < order_.size(); ++i) {
            const std::uint32_t slot = order_[i];
            if (slot == kNoTweenSlot) continue;
            TweenRecord& r = records_[slot];
            // A restart moves a tween to the end of the order, where this loop meets it a second
            // time; the stamp keeps it to one step per pass.
            if (!r.live || r.passStamp == pass_) continue;
            r.passStamp = pass_;
            // Call handles exceptions from callbacks itself, so what arrives here comes from
            // elsewhere, such as a throwing setter. Only that tween ends and the pass goes on.
            try {
                AdvanceTop(slot, seconds);
            } catch (const std::exception& e) {
                log::Errorf("A tween failed and was killed: {}", e.what());
                KillRecord(slot);
            } catch (...) {
                log::Error("A tween failed and was killed: it threw something that is not a std::exception");
                KillRecord(slot);
            }
        }
    }
    inPass_ = false;
    // Releasing leaves holes in order_, so compaction comes last. Doing it inside the loop would
    // shift entries under the index.
    FlushReleases();
    CompactOrder();
}

void Tweens::AdvanceTop(std::uint32_t slot, double dt) {
    TweenRecord& r = records_[slot];
    // Checked before pausing: a paused or kept tween of a destroyed target ends
    // too, so its handle reads dead and its slot comes back to the pool.
    if (!TargetAlive(r) || LostAllTargets(slot)) {
        KillRecord(slot);
        return;
    }
    if (r.paused || r.complete) return;
    if (!r.runStarted) {
        r.delayElapsed += dt;
        if (r.delayElapsed < r.delay - kTolerance) return;
        // Time beyond the delay is not lost: with a delay of 0.5, 0.48 elapsed and a step of 0.03,
        // the run starts at 0.01. The clamp covers a start slightly early within the tolerance.
        dt = std::max(0.0, r.delayElapsed - r.delay);
        r.delayElapsed = r.delay;
        if (!StartRun(slot)) return;
    }
    GotoTop(slot, r.position + dt);
}

bool Tweens::StartRun(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    const std::uint32_t generation = r.generation;
    // Done once per record, so a replay begins from the same start values even if the target has
    // moved since.
    if (!r.captured) {
        if (r.kind != TweenKind::Sequence) CaptureTweenStart(r, engine_.GetRandom());
        r.captured = true;
        r.locked = true;
    }
    // Set before onStart so that a restart inside the callback, which clears it, shows up in the
    // return value.
    r.runStarted = true;
    if (!Call(slot, r.onStart)) return false;
    return Alive(slot, generation) && r.runStarted;
}

void Tweens::GotoTop(std::uint32_t slot, double position) {
    TweenRecord& r = records_[slot];
    const double full = FullSpan(r);
    const bool done = position >= full - kTolerance;
    r.position = done ? full : position;
    if (!Render(slot, r.position, done)) return;
    if (!Call(slot, r.onUpdate) || !done) return;
    // Set before onComplete, because a restart inside it clears the flag and so avoids the kill
    // below.
    r.complete = true;
    if (!Call(slot, r.onComplete)) return;
    if (r.complete && r.autoKill) KillRecord(slot);  // unless the callback restarted it
}

bool Tweens::Render(std::uint32_t slot, double position, bool done) {
    return records_[slot].kind == TweenKind::Sequence ? RenderSequence(slot, position, done)
                                                      : RenderTweener(slot, position, done);
}

bool Tweens::RenderTweener(std::uint32_t slot, double position, bool done) {
    TweenRecord& r = records_[slot];
    const LoopPoint at = Locate(position, r.duration, LayoutLoops(r), done);
    float fraction = static_cast<float>(at.fraction);
    // Flipped before easing, so a backward loop retraces the same eased values: 0.25 of the way
    // back reads the ease at 0.75.
    if (PlaysBackward(r, at.index)) fraction = 1.0f - fraction;
    WriteTweenValue(r, at.index, Eased(r, fraction));
    // One long frame can finish several loops: going from 1 completed to 4 fires onStepComplete
    // three times. A jump backward gives a negative number and fires nothing.
    int newlyCompleted = at.completed - r.completedLoops;
    r.completedLoops = at.completed;
    for (; newlyCompleted > 0; --newlyCompleted)
        if (!Call(slot, r.onStepComplete)) return false;
    return true;
}

}  // namespace engine
