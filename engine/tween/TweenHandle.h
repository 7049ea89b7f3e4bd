#pragma once
// A value reference to a tween or a sequence in an engine's Tweens. Copied
// freely, empty by default; once the tween is killed (or its engine is gone)
// every call on it is a no-op and every query reads "not active".
//
//   tween::DoScale(rt, 0.0f, 0.3f).SetEase(Ease::InBounce).OnComplete([go] { go->SetActive(false); });
//
// Settings are meant for before the tween starts (the frame it is built in);
// SetEase may change at any time. A tween appended to a sequence belongs to it:
// its own play controls are then ignored and the sequence drives it.
//
// Replaying: a tween kept with SetAutoKill(false) stays after it completes.
// Play() or Restart() on it starts it again from the beginning: back to the
// start values captured when it first played, its delay again, and OnStart
// fires again (so paired start callbacks, like a collider switched off by a
// shrink and on by a grow, stay in pairs). Start values are never re-read.

#include "engine/core/Object.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>

namespace engine {

class Tweens;
struct TweenRecord;

class TweenHandle {
public:
    TweenHandle() = default;

    // ---- settings; each returns the same handle for chaining ----
    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetEase(const AnimationCurve& curve) const;  // the curve over time 0..1
    TweenHandle SetDelay(float seconds) const;               // scaled time before the first loop
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;  // -1: endless
    TweenHandle SetRelative(bool relative = true) const;     // end = start + end given
    TweenHandle SetSnapping(bool snapping = true) const;     // whole units
    TweenHandle SetAutoKill(bool autoKill = true) const;     // false: kept after completing
    TweenHandle SetTarget(const Object& target) const;       // ends with it; Kill(target) finds it
    TweenHandle OnStart(std::function<void()> callback) const;         // each run, after the delay
    TweenHandle OnUpdate(std::function<void()> callback) const;        // every frame it advances
    TweenHandle OnStepComplete(std::function<void()> callback) const;  // each loop completed
    TweenHandle OnComplete(std::function<void()> callback) const;      // all loops completed

    // ---- sequences: before the sequence starts ----
    TweenHandle Append(TweenHandle tween) const;                  // after everything so far
    TweenHandle Join(TweenHandle tween) const;                    // with the last appended or inserted
    TweenHandle Insert(float atSeconds, TweenHandle tween) const;
    TweenHandle AppendCallback(std::function<void()> callback) const;
    TweenHandle InsertCallback(float atSeconds, std::function<void()> callback) const;
    TweenHandle AppendInterval(float seconds) const;
    TweenHandle PrependInterval(float seconds) const;             // moves everything later

    // ---- control ----
    TweenHandle Pause() const;
    TweenHandle Play() const;           // resumes; on a completed kept tween, replays it (see above)
    TweenHandle TogglePause() const;
    TweenHandle Restart() const;        // from the beginning, delay included
    void Kill(bool complete = false) const;  // leaves values where they are unless completing
    void Complete() const;              // jumps to the end (endless tweens: no effect)

    // ---- queries ----
    [[nodiscard]] bool IsActive() const;    // not killed
    [[nodiscard]] bool IsPlaying() const;   // active, started playing, not paused, not complete
    [[nodiscard]] bool IsComplete() const;
    [[nodiscard]] bool IsSequence() const;
    [[nodiscard]] float Duration(bool includeLoops = true) const;  // delay excluded; endless: -1
    [[nodiscard]] float Elapsed() const;    // since the run started, delay excluded
    [[nodiscard]] int CompletedLoops() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle&) const = default;

private:
    friend class Tweens;
    TweenHandle(std::uint32_t epoch, std::uint32_t slot, std::uint32_t generation)
        : epoch_(epoch), slot_(slot), generation_(generation) {}
    [[nodiscard]] Tweens* Owner() const;
    [[nodiscard]] TweenRecord* Record() const;

    std::uint32_t epoch_ = 0;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
