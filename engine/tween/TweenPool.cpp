// The pool of tween records: taking one, releasing it, and the handles that name it.

#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/tween/TweenValues.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace engine {

namespace {

// Manages the life of the pooled records that the rest of the tween code refers to by slot.
// Killing and releasing are separate steps: KillRecord makes a record dead to its handles at once,
// while Release clears it and returns the slot when no tween code is busy. The generation ties a
// handle to one use of a slot, and orderIndex ties a top-level record to its entry in order_. Call
// and TargetAlive tell the playing code whether it may go on with a record.
void ResetRecord(TweenRecord& r) {
    // Keep the buffers' capacity: pooled records are reused without allocating.
    auto path = std::move(r.path);
    auto items = std::move(r.items);
    auto keys = std::move(r.curve.keys);
    path.clear();
    items.clear();
    keys.clear();
    // Must survive the reset. A record killed at generation 1 holds 2; falling back to the default
    // 1 would bring its old handles to life again.
    const std::uint32_t generation = r.generation;
    r = TweenRecord{};
    r.generation = generation;
    r.path = std::move(path);
    r.items = std::move(items);
    r.curve.keys = std::move(keys);
}

}  // namespace

// An empty handle has generation 0 while records start at 1 and count up, so it does not match
// slot 0.
TweenRecord* Tweens::Find(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= records_.size()) return nullptr;
    TweenRecord& r = records_[slot];
    return (r.live && r.generation == generation) ? &r : nullptr;
}

// Unlike Find, this does not check the range, so the slot must already be known to exist.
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
    // Linear keeps a sequence's items at the times they were given; another ease would warp the
    // whole timeline.
    r.ease = kind == TweenKind::Sequence ? Ease::Linear : Ease::OutQuad;
    r.orderIndex = static_cast<std::uint32_t>(order_.size());
    order_.push_back(slot);
    return slot;
}

void Tweens::Release(std::uint32_t slot) {
    TweenRecord& r = records_[slot];
    // Prevents the same slot from entering free_ twice, which would hand one record to two tweens.
    if (!r.inUse) return;
    // Children go first, because ResetRecord empties the item list that names them.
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
    // Existing handles go dead here, even though the record's contents stay until Release.
    ++r.generation;
    for (const SequenceItem& item : r.items)
        if (item.child != kNoTweenSlot) KillRecord(item.child);
    if (r.parent != kNoTweenSlot) return;  // released with its sequence
    pendingRelease_.push_back(slot);
    // Outside busy code the record is reset right here, so callers must not use it afterwards.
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
    // A hole is left instead of erasing, so the other records' orderIndex and the loops over
    // order_ stay valid.
    if (r.orderIndex < order_.size() && order_[r.orderIndex] == slot) order_[r.orderIndex] = kNoTweenSlot;
    r.orderIndex = static_cast<std::uint32_t>(order_.size());
    order_.push_back(slot);
}

void Tweens::CompactOrder() {
    std::size_t kept = 0;
    // Entries move down in place, and the write position never passes the read position. With 4,
    // hole, 7 the result is 4, 7, and the orderIndex of 7 goes from 2 to 1.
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

// A throwing callback is logged and the tween carries on. The result tells whether the tween
// survived the callback; an empty callback gets the same check.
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
        // One child still able to play keeps the sequence going; killed children count as lost.
        // The recursion is needed because a nested sequence without a target of its own passes
        // TargetAlive.
        if (c.live && TargetAlive(c) && !LostAllTargets(item.child)) return false;
    }
    return hasTweens;
}

float Tweens::Eased(const TweenRecord& r, float fraction) const {
    // Once useCurve is set, the named ease is ignored.
    return r.useCurve ? r.curve.Evaluate(fraction) : EaseValue(r.ease, fraction);
}

}  // namespace engine
