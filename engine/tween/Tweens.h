#pragma once
// The tween facility of one engine. Tweens advance once per frame in step 6,
// after the routines, on scaled time, in the order they were started (so of
// two tweens on one property the later one writes last). Timing rules:
//  - A tween started in a frame advances by that whole frame; elapsed time is
//    compared with a microsecond of tolerance (6 frames of 1/60 s are 0.1 s).
//  - The delay runs once, before the first loop, untouched by easing.
//  - Start values are read when the tween first starts (after its delay), not
//    when it is built; a relative end is start + offset at that moment.
//  - Killing leaves values as they are and fires no callbacks (unless asked to
//    complete). A tween whose target is destroyed ends silently, never touching it
//    (a paused or kept one too); an inactive target is still animated. A sequence ends with the targets of
//    all its tweens (one of callbacks only lives on).
//  - Single tweens default to out-quad easing, sequences to linear. A sequence's
//    easing remaps its timeline, then each nested tween applies its own.
//  - In a sequence a looped tween takes all its loops, an endless one a single
//    loop, and callbacks fire once each in time order, however far a frame jumps.
//  - Capacity only pre-allocates; past it the pool grows and nothing is dropped.
// Game code usually goes through engine/tween/Tween.h and TransformTweens.h.

#include "engine/core/ObjectId.h"
#include "engine/core/Subsystem.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenRecord.h"

#include <deque>
#include <vector>

namespace engine {

class Engine;

class Tweens final : public Subsystem {
public:
    explicit Tweens(Engine& engine);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    // The engine's tween subsystem, added on first use. Programs add it when they
    // build the engine (before particles, so tweens run first in step 6); adding it
    // lazily from inside another subsystem's step would grow the list being walked.
    [[nodiscard]] static Tweens& Of(Engine& engine);

    // Pre-allocates room for this many tweens and sequences.
    void SetCapacity(int tweens, int sequences);
    [[nodiscard]] std::size_t PoolSize() const { return records_.size(); }
    // Live top-level tweens and sequences (playing, paused or kept).
    [[nodiscard]] int ActiveCount() const;

    // ---- building; each tween plays from the next tween step unless paused ----
    template <class T>
    TweenHandle To(TweenAccessor<T> access, T end, float duration, ObjectId target = {});
    // The shortest way from the current rotation to `end`.
    TweenHandle Rotate(TweenAccessor<Quat> access, Quat end, float duration, ObjectId target = {});
    // Adds `punch` at the peak, then swings back `vibrato` times with a linearly
    // falling amplitude, the back swings scaled by `elasticity` (0..1); ends at the start.
    // T is float, Vec2, Vec3 or Quat (the punch is then Euler angles in degrees).
    template <class T>
    TweenHandle Punch(TweenAccessor<T> access, Vec3 punch, float duration, int vibrato, float elasticity,
                      ObjectId target = {});
    // `vibrato` random offsets of up to `strength` per axis, each turning from the
    // last by 180 degrees +- `randomness`; fading towards the end if asked; ends at the start.
    template <class T>
    TweenHandle Shake(TweenAccessor<T> access, float duration, Vec3 strength, int vibrato, float randomness,
                      bool snapping, bool fadeOut, ObjectId target = {});
    TweenHandle NewSequence();

    // Kills every top-level tween of `target` (nested ones on it stop silently). Returns the count.
    int Kill(ObjectId target, bool complete = false);
    int KillAll(bool complete = false);

    // Step 6 of the frame.
    void OnLateFrame(Engine& engine) override;
    // One tween step of `seconds` scaled time (the frame calls it; benchmarks too).
    void Advance(double seconds);

private:
    friend class TweenHandle;

    [[nodiscard]] static Tweens* FromEpoch(std::uint32_t epoch);
    [[nodiscard]] TweenRecord* Find(std::uint32_t slot, std::uint32_t generation);
    [[nodiscard]] TweenHandle HandleOf(std::uint32_t slot) const;

    // pool
    std::uint32_t Acquire(TweenKind kind, ObjectId target);
    void Release(std::uint32_t slot);
    void KillRecord(std::uint32_t slot);
    void FlushReleases();
    void MoveToEnd(std::uint32_t slot);
    void CompactOrder();

    // control, for TweenHandle
    void PlayRecord(std::uint32_t slot);
    void PauseRecord(std::uint32_t slot);
    void RestartRecord(std::uint32_t slot);
    void CompleteRecord(std::uint32_t slot);
    void KillHandle(std::uint32_t slot, bool complete);
    void AddItem(std::uint32_t seq, double at, std::uint32_t child, std::function<void()> callback);
    void PrependInterval(std::uint32_t seq, double seconds);

    // playback
    void AdvanceTop(std::uint32_t slot, double dt);
    bool StartRun(std::uint32_t slot);
    void GotoTop(std::uint32_t slot, double position);
    bool Render(std::uint32_t slot, double position, bool done);
    bool RenderTweener(std::uint32_t slot, double position, bool done);
    bool RenderSequence(std::uint32_t slot, double position, bool done);
    bool FinishSequenceLoop(std::uint32_t seq);
    bool RunItems(std::uint32_t seq, double from, double to);
    void RenderItem(const SequenceItem& item, double to);
    bool RenderNested(std::uint32_t child, double local);
    void RewindItems(std::uint32_t seq);
    void Rewind(std::uint32_t slot);
    bool TargetAlive(const TweenRecord& r) const;
    bool LostAllTargets(std::uint32_t seq) const;
    bool Call(std::uint32_t slot, const std::function<void()>& callback);
    [[nodiscard]] bool Alive(std::uint32_t slot, std::uint32_t generation) const;
    [[nodiscard]] float Eased(const TweenRecord& r, float fraction) const;

    Engine& engine_;
    std::uint32_t epoch_;
    std::deque<TweenRecord> records_;   // a deque: records stay put while callbacks add more
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> order_;  // top-level slots in start order; kNoTweenSlot marks a gap
    std::vector<std::uint32_t> pendingRelease_;
    std::uint64_t pass_ = 0;
    bool inPass_ = false;
    int busy_ = 0;  // > 0 while callbacks may run: releases wait
};

}  // namespace engine
