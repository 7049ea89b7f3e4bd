#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/EpochTable.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/TweenValues.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine {
namespace {

// Elapsed time is summed from float frame times; a microsecond of slack makes
// 6 frames of 1/60 s reach 0.1 s instead of falling a hair short.
constexpr double kTolerance = 1e-6;

// Indexed by epoch, so a handle finds its Tweens without a pointer and a
// handle from an engine that is gone reads as dead.
EpochTable<Tweens>& Instances() {
    static EpochTable<Tweens> table;
    return table;
}

struct LoopPoint {
    int index = 0;          // loop being played
    double fraction = 0.0;  // progress through it, before easing
    int completed = 0;      // loops finished
};

LoopPoint Locate(double position, double duration, int loops, bool done) {
    if (done) return {std::max(0, loops - 1), 1.0, loops};
    if (duration <= 0.0) return {0, 1.0, 0};
    const int index = static_cast<int>(std::floor((position + kTolerance) / duration));
    const double local = std::max(0.0, position - index * duration);
    return {index, std::min(1.0, local / duration), index};
}

// Inside a sequence an endless tween counts as one loop.
int LayoutLoops(const TweenRecord& r) { return (r.parent != kNoTweenSlot && r.loops < 0) ? 1 : r.loops; }

double FullSpan(const TweenRecord& r) {
    const int loops = LayoutLoops(r);
    return loops < 0 ? std::numeric_limits<double>::infinity() : r.duration * loops;
}

bool PlaysBackward(const TweenRecord& r, int loopIndex) {
    return r.loopType == LoopType::Yoyo && loopIndex % 2 == 1;
}

void ResetRecord(TweenRecord& r) {
    // Keep the buffers' capacity: pooled records are reused without allocating.
    auto path = std::move(r.path);
    auto items = std::move(r.items);
    auto keys = std::move(r.curve.keys);
    path.clear();
    items.clear();
    keys.clear();
    const std::uint32_t generation = r.generation;
    r = TweenRecord{};
    r.generation = generation;
    r.path = std::move(path);
    r.items = std::move(items);
    r.curve.keys = std::move(keys);
}

}  // namespace

// Defers releasing killed records while callbacks may still be running.
class TweensBusy {
public:
    explicit TweensBusy(int& depth) : depth_(depth) { ++depth_; }
    ~TweensBusy() { --depth_; }
    TweensBusy(const TweensBusy&) = delete;
    TweensBusy& operator=(const TweensBusy&) = delete;

private:
    int& depth_;
};

Tweens::Tweens(Engine& engine) : engine_(engine), epoch_(Instances().Add(this)) {}

Tweens::~Tweens() { Instances().Remove(epoch_); }

Tweens& Tweens::Of(Engine& engine) {
    if (auto* tweens = engine.GetSubsystem<Tweens>()) return *tweens;
    return engine.AddSubsystem<Tweens>(engine);
}

Tweens* Tweens::FromEpoch(std::uint32_t epoch) { return Instances().Find(epoch); }

void Tweens::SetCapacity(int tweens, int sequences) {
    const auto wanted = static_cast<std::size_t>(std::max(0, tweens) + std::max(0, sequences));
    while (records_.size() < wanted) {
        records_.emplace_back();
        free_.push_back(static_cast<std::uint32_t>(records_.size() - 1));
    }
    order_.reserve(wanted);
    pendingRelease_.reserve(wanted);
}

int Tweens::ActiveCount() const {
    int count = 0;
    for (std::uint32_t slot : order_)
        if (slot != kNoTweenSlot && records_[slot].live) ++count;
    return count;
}

// ---- pool ----

TweenRecord* Tweens::Find(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= records_.size()) return nullptr;
    TweenRecord& r = records_[slot];
    return (r.live && r.generation == generation) ? &r : nullptr;
}

bool Tweens::Alive(std::uint32_t slot, std::uint32_t generation) const {
    return records_[slot].live && records_[slot].generation == generation;
}

TweenHandle Tweens::HandleOf(std::uint32_t slot) const { return {epoch_, slot, records_[slot].generation}; }

std::uint32_t Tweens::Acquire(TweenKind kind, ObjectId target) {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(records_.size());
        records_.emplace_back();
    }
    TweenRecord& r = records_[slot];
    r.inUse = true;
    r.live = true;
    r.kind = kind;
    r.target = target;
    r.ease = kind == TweenKind::Sequence ? Ease::Linear : Ease::OutQuad;
    r.orderIndex = static_cast<std::uint32_t>(order_.size());
    order_.push_back(slot);
    return slot;
}

void Tweens::Release(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (!r.inUse) return;
    for (const SequenceItem& item : r.items)
        if (item.child != kNoTweenSlot) Release(item.child);
    if (r.orderIndex < order_.size() && order_[r.orderIndex] == slot) order_[r.orderIndex] = kNoTweenSlot;
    ResetRecord(r);
    free_.push_back(slot);
}

void Tweens::KillRecord(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (!r.live) return;
    r.live = false;
    ++r.generation;
    for (const SequenceItem& item : r.items)
        if (item.child != kNoTweenSlot) KillRecord(item.child);
    if (r.parent != kNoTweenSlot) return;  // released with its sequence
    pendingRelease_.push_back(slot);
    if (busy_ == 0) FlushReleases();
}

void Tweens::FlushReleases() {
    // Release may not run while a callback of the record could still be on the stack.
    if (busy_ > 0) return;
    for (std::size_t i = 0; i < pendingRelease_.size(); ++i) Release(pendingRelease_[i]);
    pendingRelease_.clear();
}

void Tweens::MoveToEnd(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (r.orderIndex < order_.size() && order_[r.orderIndex] == slot) order_[r.orderIndex] = kNoTweenSlot;
    r.orderIndex = static_cast<std::uint32_t>(order_.size());
    order_.push_back(slot);
}

void Tweens::CompactOrder() {
    std::size_t kept = 0;
    for (std::uint32_t slot : order_) {
        if (slot == kNoTweenSlot) continue;
        records_[slot].orderIndex = static_cast<std::uint32_t>(kept);
        order_[kept++] = slot;
    }
    order_.resize(kept);
}

bool Tweens::TargetAlive(const TweenRecord& r) const {
    // Every live tween is checked every frame: its own engine's registry first,
    // without finding it by epoch.
    if (r.target.IsNull()) return true;
    const ObjectRegistry& own = engine_.GetRegistry();
    return r.target.epoch == own.Epoch() ? own.Find(r.target) != nullptr : ObjectRegistry::Resolve(r.target) != nullptr;
}

bool Tweens::Call(std::uint32_t slot, const std::function<void()>& callback) {
    const std::uint32_t generation = records_[slot].generation;
    if (callback) {
        try {
            callback();
        } catch (const std::exception& e) {
            log::Errorf("A tween callback failed: {}", e.what());
        } catch (...) {
            log::Error("A tween callback failed: it threw something that is not a std::exception");
        }
    }
    return Alive(slot, generation);
}

// A sequence whose tweens have all lost their targets ends too: its callbacks
// belong with those objects (a sequence of callbacks only lives on).
bool Tweens::LostAllTargets(std::uint32_t seq) const {
    const TweenRecord& s = records_[seq];
    if (s.kind != TweenKind::Sequence) return false;
    bool hasTweens = false;
    for (const SequenceItem& item : s.items) {
        if (item.child == kNoTweenSlot) continue;
        hasTweens = true;
        const TweenRecord& c = records_[item.child];
        if (c.live && TargetAlive(c) && !LostAllTargets(item.child)) return false;
    }
    return hasTweens;
}

float Tweens::Eased(const TweenRecord& r, float fraction) const {
    return r.useCurve ? r.curve.Evaluate(fraction) : EaseValue(r.ease, fraction);
}

// ---- building ----

template <class T>
TweenHandle Tweens::To(TweenAccessor<T> access, T end, float duration, ObjectId target) {
    static_assert(TweenValue<T>, "tweens animate float, Vec2, Vec3 or Color");
    const std::uint32_t slot = Acquire(TweenKind::Value, target);
    TweenRecord& r = records_[slot];
    r.access = std::move(access);
    r.end = ToValue4(end);
    r.duration = std::max(0.0f, duration);
    return HandleOf(slot);
}

TweenHandle Tweens::Rotate(TweenAccessor<Quat> access, Quat end, float duration, ObjectId target) {
    const std::uint32_t slot = Acquire(TweenKind::Rotation, target);
    TweenRecord& r = records_[slot];
    r.access = std::move(access);
    r.end = ToValue4(end);
    r.duration = std::max(0.0f, duration);
    return HandleOf(slot);
}

template <class T>
TweenHandle Tweens::Punch(TweenAccessor<T> access, Vec3 punch, float duration, int vibrato, float elasticity,
                          ObjectId target) {
    const std::uint32_t slot = Acquire(TweenKind::Path, target);
    TweenRecord& r = records_[slot];
    r.access = std::move(access);
    r.vector = punch;
    r.duration = std::max(0.0f, duration);
    r.vibrato = vibrato;
    r.elasticity = elasticity;
    return HandleOf(slot);
}

template <class T>
TweenHandle Tweens::Shake(TweenAccessor<T> access, float duration, Vec3 strength, int vibrato, float randomness,
                          bool snapping, bool fadeOut, ObjectId target) {
    const std::uint32_t slot = Acquire(TweenKind::Path, target);
    TweenRecord& r = records_[slot];
    r.access = std::move(access);
    r.isShake = true;
    r.vector = strength;
    r.duration = std::max(0.0f, duration);
    r.vibrato = vibrato;
    r.randomness = randomness;
    r.snapping = snapping;
    r.fadeOut = fadeOut;
    return HandleOf(slot);
}

template TweenHandle Tweens::To<float>(TweenAccessor<float>, float, float, ObjectId);
template TweenHandle Tweens::To<Vec2>(TweenAccessor<Vec2>, Vec2, float, ObjectId);
template TweenHandle Tweens::To<Vec3>(TweenAccessor<Vec3>, Vec3, float, ObjectId);
template TweenHandle Tweens::To<Color>(TweenAccessor<Color>, Color, float, ObjectId);
template TweenHandle Tweens::Punch<float>(TweenAccessor<float>, Vec3, float, int, float, ObjectId);
template TweenHandle Tweens::Punch<Vec2>(TweenAccessor<Vec2>, Vec3, float, int, float, ObjectId);
template TweenHandle Tweens::Punch<Vec3>(TweenAccessor<Vec3>, Vec3, float, int, float, ObjectId);
template TweenHandle Tweens::Punch<Quat>(TweenAccessor<Quat>, Vec3, float, int, float, ObjectId);
template TweenHandle Tweens::Shake<float>(TweenAccessor<float>, float, Vec3, int, float, bool, bool, ObjectId);
template TweenHandle Tweens::Shake<Vec2>(TweenAccessor<Vec2>, float, Vec3, int, float, bool, bool, ObjectId);
template TweenHandle Tweens::Shake<Vec3>(TweenAccessor<Vec3>, float, Vec3, int, float, bool, bool, ObjectId);
template TweenHandle Tweens::Shake<Quat>(TweenAccessor<Quat>, float, Vec3, int, float, bool, bool, ObjectId);

TweenHandle Tweens::NewSequence() { return HandleOf(Acquire(TweenKind::Sequence, {})); }

void Tweens::AddItem(std::uint32_t seq, double at, std::uint32_t child, std::function<void()> callback) {
    TweenRecord& s = records_[seq];
    if (s.kind != TweenKind::Sequence) return log::Error("Only a sequence takes appended tweens and callbacks");
    if (s.locked) return log::Error("A sequence takes no more tweens or callbacks once it has started");
    SequenceItem item;
    item.at = std::max(0.0, at);
    s.lastAt = item.at;
    if (child != kNoTweenSlot) {
        TweenRecord& c = records_[child];
        if (child == seq || c.parent != kNoTweenSlot)
            return log::Error("A tween can be placed in one sequence only, once");
        c.parent = seq;  // from here the sequence drives it
        if (c.orderIndex < order_.size() && order_[c.orderIndex] == child) order_[c.orderIndex] = kNoTweenSlot;
        c.orderIndex = kNoTweenSlot;
        item.child = child;
        item.at += c.delay;
        item.span = FullSpan(c);
    } else {
        item.callback = std::move(callback);
    }
    s.duration = std::max(s.duration, item.at + item.span);
    auto place = std::upper_bound(s.items.begin(), s.items.end(), item.at,
                                  [](double t, const SequenceItem& other) { return t < other.at; });
    s.items.insert(place, std::move(item));
}

void Tweens::PrependInterval(std::uint32_t seq, double seconds) {
    TweenRecord& s = records_[seq];
    if (s.kind != TweenKind::Sequence || s.locked || seconds <= 0.0) return;
    for (SequenceItem& item : s.items) item.at += seconds;
    s.duration += seconds;
    s.lastAt += seconds;
}

// ---- control ----

void Tweens::PlayRecord(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    if (r.parent != kNoTweenSlot) return;
    if (r.complete) return RestartRecord(slot);
    if (!r.paused) return;
    r.paused = false;
    // A tween built paused starts now: it joins the update order here.
    if (!r.captured && r.delayElapsed == 0.0) MoveToEnd(slot);
}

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
    const std::uint32_t generation = records_[slot].generation;
    if (complete) CompleteRecord(slot);
    if (Alive(slot, generation)) KillRecord(slot);
}

int Tweens::Kill(ObjectId target, bool complete) {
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

// ---- the frame ----

void Tweens::OnLateFrame(Engine& engine) { Advance(engine.GetTime().deltaTime); }

void Tweens::Advance(double seconds) {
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
            if (!r.live || r.passStamp == pass_) continue;
            r.passStamp = pass_;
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
        dt = std::max(0.0, r.delayElapsed - r.delay);
        r.delayElapsed = r.delay;
        if (!StartRun(slot)) return;
    }
    GotoTop(slot, r.position + dt);
}

bool Tweens::StartRun(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    const std::uint32_t generation = r.generation;
    if (!r.captured) {
        if (r.kind != TweenKind::Sequence) CaptureTweenStart(r, engine_.GetRandom());
        r.captured = true;
        r.locked = true;
    }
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
    if (PlaysBackward(r, at.index)) fraction = 1.0f - fraction;
    WriteTweenValue(r, at.index, Eased(r, fraction));
    int newlyCompleted = at.completed - r.completedLoops;
    r.completedLoops = at.completed;
    for (; newlyCompleted > 0; --newlyCompleted)
        if (!Call(slot, r.onStepComplete)) return false;
    return true;
}

// ---- sequences ----

bool Tweens::RenderSequence(std::uint32_t slot, double position, bool done) {
    TweenRecord& s = records_[slot];
    const LoopPoint at = Locate(position, s.duration, LayoutLoops(s), done);
    if (at.index < s.seqLoop) Rewind(slot);  // went back across loops: replay from the top
    while (s.seqLoop < at.index)
        if (!FinishSequenceLoop(slot)) return false;
    float fraction = static_cast<float>(at.fraction);
    if (PlaysBackward(s, at.index)) fraction = 1.0f - fraction;
    const double to = static_cast<double>(Eased(s, fraction)) * s.duration;
    if (!RunItems(slot, s.seqTime, to)) return false;
    s.seqTime = to;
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
            const bool crossed = forward ? item.at <= to + kTolerance
                                         : (item.at >= to - kTolerance && item.at <= from + kTolerance);
            if (item.fired || !crossed) continue;
            item.fired = true;
            if (!Call(seq, item.callback)) return false;
            continue;
        }
        if (forward && to < item.at - kTolerance) continue;  // not reached yet
        RenderItem(item, to);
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
    const double local = std::clamp(to - item.at, 0.0, item.span);
    if (c.runStarted && local == c.position) return;  // nothing changes: do not write again
    RenderNested(item.child, local);
}

bool Tweens::RenderNested(std::uint32_t child, double local) {
    TweenRecord& c = records_[child];
    if (!c.runStarted && !StartRun(child)) return false;
    const bool done = local >= FullSpan(c) - kTolerance;
    c.position = local;
    if (!Render(child, local, done)) return false;
    if (!Call(child, c.onUpdate)) return false;
    if (!done) {
        c.complete = false;
        return true;
    }
    if (c.complete) return true;
    c.complete = true;
    return Call(child, c.onComplete);
}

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
