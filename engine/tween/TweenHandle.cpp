/*
 * Turns a small copyable reference into work on a pooled record. Each call resolves the handle
 * afresh: the epoch finds the owning Tweens, then slot and generation find the live record, and a
 * miss makes the call do nothing. Settings are written straight into the record, while sequence
 * items and play control go through Tweens, which keeps the update order and the release of
 * records right. No record pointer is kept between calls, so a callback may kill the tween at any
 * time.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace engine {

Tweens* TweenHandle::Owner() const { return Tweens::FromEpoch(epoch_); }

// Null for a default handle (epoch 0), for an engine that is gone and for a tween killed since,
// because its generation has moved on.
TweenRecord* TweenHandle::Record() const {
    Tweens* owner = Owner();
    return owner ? owner->Find(slot_, generation_) : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenRecord* r = Record()) {
        r->ease = ease;
        // Without this a curve set earlier would still win, since Eased looks at useCurve first.
        r->useCurve = false;
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(const AnimationCurve& curve) const {
    if (TweenRecord* r = Record()) {
        r->curve.keys.assign(curve.keys.begin(), curve.keys.end());
        r->useCurve = true;
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // A sequence reads the delay when the tween is added to it, so a later change no longer moves
    // the item.
    if (TweenRecord* r = Record()) r->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    if (TweenRecord* r = Record()) {
        // Stored loops are -1 or at least 1: -5 becomes -1 and 0 becomes 1, so a span of zero
        // loops cannot arise.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    // Used once, when the start value is captured; changing it after that has no effect.
    if (TweenRecord* r = Record()) r->relative = relative;
    return *this;
}

TweenHandle TweenHandle::SetSnapping(bool snapping) const {
    if (TweenRecord* r = Record()) r->snapping = snapping;
    return *this;
}

TweenHandle TweenHandle::SetAutoKill(bool autoKill) const {
    if (TweenRecord* r = Record()) r->autoKill = autoKill;
    return *this;
}

TweenHandle TweenHandle::SetTarget(const Object& target) const {
    if (TweenRecord* r = Record()) r->target = target.Id();
    return *this;
}

TweenHandle TweenHandle::OnStart(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) r->onStart = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) r->onUpdate = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnStepComplete(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) r->onStepComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) r->onComplete = std::move(callback);
    return *this;
}

// ---- sequences ----

TweenHandle TweenHandle::Append(TweenHandle tween) const {
    TweenRecord* r = Record();
    // Slots only mean something within one pool, hence the epoch check. The sequence's current
    // duration is its end, so the new item starts there.
    if (r && tween.Record() && tween.epoch_ == epoch_) Owner()->AddItem(slot_, r->duration, tween.slot_, {});
    return *this;
}

TweenHandle TweenHandle::Join(TweenHandle tween) const {
    TweenRecord* r = Record();
    // lastAt is the other item's start before its own delay, so a joined tween lines up with that
    // and then adds its own delay.
    if (r && tween.Record() && tween.epoch_ == epoch_) Owner()->AddItem(slot_, r->lastAt, tween.slot_, {});
    return *this;
}

TweenHandle TweenHandle::Insert(float atSeconds, TweenHandle tween) const {
    if (Record() && tween.Record() && tween.epoch_ == epoch_) Owner()->AddItem(slot_, atSeconds, tween.slot_, {});
    return *this;
}

TweenHandle TweenHandle::AppendCallback(std::function<void()> callback) const {
    if (TweenRecord* r = Record()) Owner()->AddItem(slot_, r->duration, kNoTweenSlot, std::move(callback));
    return *this;
}

TweenHandle TweenHandle::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (Record()) Owner()->AddItem(slot_, atSeconds, kNoTweenSlot, std::move(callback));
    return *this;
}

TweenHandle TweenHandle::AppendInterval(float seconds) const {
    TweenRecord* r = Record();
    // Only the length grows; lastAt stays. After a 1 s tween at 0 and a 0.5 s interval, Append
    // places the next tween at 1.5 while Join still places it at 0.
    if (r && r->kind == TweenKind::Sequence && !r->locked) r->duration += std::max(0.0f, seconds);
    return *this;
}

TweenHandle TweenHandle::PrependInterval(float seconds) const {
    if (Record()) Owner()->PrependInterval(slot_, seconds);
    return *this;
}

// ---- control ----

TweenHandle TweenHandle::Pause() const {
    if (Record()) Owner()->PauseRecord(slot_);
    return *this;
}

TweenHandle TweenHandle::Play() const {
    if (Record()) Owner()->PlayRecord(slot_);
    return *this;
}

TweenHandle TweenHandle::TogglePause() const {
    TweenRecord* r = Record();
    if (!r) return *this;
    if (r->paused) Owner()->PlayRecord(slot_);
    else Owner()->PauseRecord(slot_);
    return *this;
}

TweenHandle TweenHandle::Restart() const {
    if (Record()) Owner()->RestartRecord(slot_);
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    if (Record()) Owner()->KillHandle(slot_, complete);
}

void TweenHandle::Complete() const {
    if (Record()) Owner()->CompleteRecord(slot_);
}

// ---- queries ----

bool TweenHandle::IsActive() const { return Record() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenRecord* r = Record();
    if (!r || r->complete) return false;
    // A nested tween's own paused flag is not used; the question goes up to the top sequence.
    if (r->parent == kNoTweenSlot) return !r->paused;
    return TweenHandle(Owner()->HandleOf(r->parent)).IsPlaying();
}

bool TweenHandle::IsComplete() const {
    const TweenRecord* r = Record();
    return r && r->complete;
}

bool TweenHandle::IsSequence() const {
    const TweenRecord* r = Record();
    return r && r->kind == TweenKind::Sequence;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenRecord* r = Record();
    if (!r) return 0.0f;
    if (!includeLoops) return static_cast<float>(r->duration);
    return r->loops < 0 ? -1.0f : static_cast<float>(r->duration * r->loops);
}

float TweenHandle::Elapsed() const {
    const TweenRecord* r = Record();
    return r ? static_cast<float>(r->position) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    const TweenRecord* r = Record();
    return r ? r->completedLoops : 0;
}

}  // namespace engine
