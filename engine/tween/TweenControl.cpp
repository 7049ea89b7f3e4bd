// Control from outside: kill, complete, pause and play by handle or by target.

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

// Changes the playing state of a record from outside the frame, and kills in bulk by target. Play,
// pause, restart and complete ignore a nested tween, since its sequence decides its time. Work
// that can run setters or callbacks sits under a TweensBusy guard, and FlushReleases follows once
// the guard is gone, so that no record is recycled while its own code is running.
void Tweens::PlayRecord(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (r.parent != kNoTweenSlot) return;
    if (r.complete) return RestartRecord(slot);
    if (!r.paused) return;
    r.paused = false;
    // A tween built paused starts now: it joins the update order here.
    if (!r.captured && r.delayElapsed == 0.0) MoveToEnd(slot);
}

// AdvanceTop still checks the target of a paused tween, so pausing does not keep it alive after
// its target is destroyed.
void Tweens::PauseRecord(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (r.parent == kNoTweenSlot) r.paused = true;
}

void Tweens::RestartRecord(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (r.parent != kNoTweenSlot) return;
    {
        TweensBusy busy(busy_);
        Rewind(slot);
    }
    r.delayElapsed = 0.0;
    r.paused = false;
    // If this happens during a pass, the new entry is met again in that pass, but passStamp stops
    // a second advance.
    MoveToEnd(slot);
}

void Tweens::CompleteRecord(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (r.parent != kNoTweenSlot || r.loops < 0 || r.complete) return;
    {
        TweensBusy busy(busy_);
        if (!TargetAlive(r)) {
            KillRecord(slot);
        } else {
            bool running = r.runStarted;
            // A tween still in its delay skips the rest of it, but start values are captured and
            // onStart fires as in a normal run. StartRun returns false if that callback killed or
            // restarted the tween.
            if (!running) {
                r.delayElapsed = r.delay;
                running = StartRun(slot);
            }
            if (running) GotoTop(slot, FullSpan(r));
        }
    }
    FlushReleases();
}

void Tweens::KillHandle(std::uint32_t slot, bool complete) {
    if (records_[slot].parent != kNoTweenSlot) {
        log::Warning("A tween inside a sequence is killed with its sequence");
        return;
    }
    // Completing runs callbacks and may already kill the tween or free its slot for another. With
    // generation 3 noted here and 4 after that kill, the check below leaves a new owner alone.
    const std::uint32_t generation = records_[slot].generation;
    if (complete) CompleteRecord(slot);
    if (Alive(slot, generation)) KillRecord(slot);
}

int Tweens::Kill(ObjectId target, bool complete) {
    // A null id would otherwise match the tweens that have no target.
    if (target.IsNull()) return 0;
    int count = 0;
    {
        TweensBusy busy(busy_);
        for (std::size_t i = 0; i < order_.size(); ++i) {
            const std::uint32_t slot = order_[i];
            if (slot == kNoTweenSlot || !records_[slot].live || records_[slot].target != target) continue;
            KillHandle(slot, complete);
            ++count;
        }
        // Nested tweens are not in order_, so the whole pool is scanned. A sequence and its child
        // with the same target count as 1, because killing the sequence has already killed the
        // child.
        for (std::uint32_t slot = 0; slot < records_.size(); ++slot) {
            const TweenRecord& r = records_[slot];
            if (!r.live || r.parent == kNoTweenSlot || r.target != target) continue;
            KillRecord(slot);  // a nested one stops; its sequence goes on
            ++count;
        }
    }
    FlushReleases();
    return count;
}

int Tweens::KillAll(bool complete) {
    int count = 0;
    {
        TweensBusy busy(busy_);
        for (std::size_t i = 0; i < order_.size(); ++i) {
            const std::uint32_t slot = order_[i];
            if (slot == kNoTweenSlot || !records_[slot].live) continue;
            KillHandle(slot, complete);
            ++count;
        }
    }
    FlushReleases();
    return count;
}

}  // namespace engine
