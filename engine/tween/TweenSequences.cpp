// Sequences: laying out their items in time and playing them as one tween.

#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenSpans.h"
#include "engine/tween/TweenValues.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine {

using namespace tweenspans;

// Plays a sequence by turning its position into a loop and an eased timeline time, then moving its
// items from the last rendered time to the new one. Loops passed on the way are finished one by
// one, so their callbacks are not skipped. seqLoop and seqTime remember where the last render
// stopped and must match what the items show. Children are rendered through the same Render as
// top-level tweens, so sequences can nest.
bool Tweens::RenderSequence(std::uint32_t slot, double position, bool done) {
    TweenRecord& s = records_[slot];
    const LoopPoint at = Locate(position, s.duration, LayoutLoops(s), done);
    if (at.index < s.seqLoop) Rewind(slot);  // went back across loops: replay from the top
    // Going from 1.5 in loop 0 to loop 2 with a duration of 2 and restarting loops, the items run
    // 1.5 to 2, then 0 to 2, before loop 2 begins.
    while (s.seqLoop < at.index)
        if (!FinishSequenceLoop(slot)) return false;
    float fraction = static_cast<float>(at.fraction);
    if (PlaysBackward(s, at.index)) fraction = 1.0f - fraction;
    const double to = static_cast<double>(Eased(s, fraction)) * s.duration;
    if (!RunItems(slot, s.seqTime, to)) return false;
    s.seqTime = to;
    // The final loop has no following loop to trigger FinishSequenceLoop, so its step callback
    // fires here. The comparison stops a repeat when the end is rendered again.
    if (done && s.completedLoops < at.completed) {
        s.completedLoops = at.completed;
        if (!Call(slot, s.onStepComplete)) return false;
    }
    return true;
}

bool Tweens::FinishSequenceLoop(std::uint32_t slot) {
    TweenRecord& s = records_[slot];
    const double end = PlaysBackward(s, s.seqLoop) ? 0.0 : s.duration;
    if (!RunItems(slot, s.seqTime, end)) return false;
    s.seqTime = end;
    s.completedLoops = ++s.seqLoop;
    if (!Call(slot, s.onStepComplete)) return false;
    if (s.loopType == LoopType::Yoyo) {
        for (SequenceItem& item : s.items) item.fired = false;  // the way back passes them again
    } else {
        // Also sets seqTime to 0. A yoyo keeps seqTime at the end it reached, where the next loop
        // begins.
        RewindItems(slot);
    }
    return true;
}

bool Tweens::RunItems(std::uint32_t seq, double from, double to) {
    TweenRecord& s = records_[seq];
    const std::uint32_t generation = s.generation;
    const bool forward = to >= from;
    const std::size_t count = s.items.size();
    for (std::size_t n = 0; n < count; ++n) {
        SequenceItem& item = s.items[forward ? n : count - 1 - n];
        if (item.child == kNoTweenSlot) {
            // Going forward, fired is enough to skip callbacks already passed, and one at time 0
            // still fires. Going back, the start matters too: from 3 to 1, a callback at 2 fires
            // but one at 4 does not.
            const bool crossed = forward ? item.at <= to + kTolerance
                                         : (item.at >= to - kTolerance && item.at <= from + kTolerance);
            if (item.fired || !crossed) continue;
            item.fired = true;
            if (!Call(seq, item.callback)) return false;
            continue;
        }
        if (forward && to < item.at - kTolerance) continue;  // not reached yet
        RenderItem(item, to);
        // A callback of the child may have killed this whole sequence.
        if (!Alive(seq, generation)) return false;
    }
    return true;
}

void Tweens::RenderItem(const SequenceItem& item, double to) {
    TweenRecord& c = records_[item.child];
    if (!c.live) return;
    if (!TargetAlive(c)) {
        KillRecord(item.child);
        return;
    }
    if (!c.runStarted && to < item.at - kTolerance) return;  // going back over one never reached
    // For an item at 1.5 with a span of 2, time 4 gives 2 and time 1 gives 0, so an item passed in
    // one large step still lands on its end.
    const double local = std::clamp(to - item.at, 0.0, item.span);
    if (c.runStarted && local == c.position) return;  // nothing changes: do not write again
    RenderNested(item.child, local);
}

// The nested counterpart of GotoTop. It does not kill on completion, whatever autoKill says,
// because a later loop may play the child again.
bool Tweens::RenderNested(std::uint32_t child, double local) {
    TweenRecord& c = records_[child];
    if (!c.runStarted && !StartRun(child)) return false;
    const bool done = local >= FullSpan(c) - kTolerance;
    c.position = local;
    if (!Render(child, local, done)) return false;
    if (!Call(child, c.onUpdate)) return false;
    if (!done) {
        // Moving back from the end clears the flag, so onComplete can fire when the end is reached
        // again.
        c.complete = false;
        return true;
    }
    if (c.complete) return true;
    c.complete = true;
    return Call(child, c.onComplete);
}

// Leaves seqLoop and completedLoops alone, since FinishSequenceLoop calls this in the middle of a
// run; Rewind clears them for a full restart.
void Tweens::RewindItems(std::uint32_t seq) {
    TweenRecord& s = records_[seq];
    // Latest first, so where two items share a property the earliest start value is left.
    for (std::size_t n = s.items.size(); n-- > 0;) {
        SequenceItem& item = s.items[n];
        item.fired = false;
        if (item.child != kNoTweenSlot && records_[item.child].live && records_[item.child].runStarted)
            Rewind(item.child);
    }
    s.seqTime = 0.0;
}

// Fires no callbacks. captured stays set, so the next run reuses the old start values, while
// clearing runStarted makes onStart fire again. The elapsed delay is left to RestartRecord.
void Tweens::Rewind(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (r.kind == TweenKind::Sequence) {
        RewindItems(slot);
        r.seqLoop = 0;
    } else if (r.captured && TargetAlive(r)) {
        WriteTweenValue(r, 0, Eased(r, 0.0f));
    }
    r.position = 0.0;
    r.completedLoops = 0;
    r.complete = false;
    r.runStarted = false;
}

}  // namespace engine
