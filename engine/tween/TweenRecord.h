#pragma once
// One slot of the tween pool: a tween or a sequence, its settings and its
// playing state. Internal to the tween facility; game code holds TweenHandles.

#include "engine/core/ObjectId.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenAccessor.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

inline constexpr std::uint32_t kNoTweenSlot = 0xffffffffu;

enum class TweenKind : std::uint8_t {
    Value,     // start + change x eased progress, component-wise
    Rotation,  // shortest-way rotation between two quaternions
    Path,      // punch and shake: offsets from the start value along a list of points
    Sequence,  // nested tweens and callbacks on a shared timeline
};

// A tween or a callback placed on a sequence's timeline.
struct SequenceItem {
    double at = 0.0;                      // sequence time at which it starts (a tween's own delay included)
    double span = 0.0;                    // a tween's length in the sequence: all its loops (an endless one: one loop)
    std::uint32_t child = kNoTweenSlot;   // the nested tween, or none for a callback
    std::function<void()> callback;
    bool fired = false;                   // callbacks fire once per pass through a loop
};

struct TweenRecord {
    // ---- pool bookkeeping ----
    std::uint32_t generation = 1;   // bumped when killed: older handles read as dead
    bool inUse = false;             // taken from the pool (live, or killed and not yet released)
    bool live = false;              // not killed
    std::uint32_t parent = kNoTweenSlot;      // the sequence holding it, if nested
    std::uint32_t orderIndex = kNoTweenSlot;  // place in the update order, if top level
    std::uint64_t passStamp = 0;    // last pass that advanced it

    // ---- settings ----
    TweenKind kind = TweenKind::Value;
    double delay = 0.0;
    double duration = 0.0;          // one loop; a sequence's grows as items are added
    int loops = 1;                  // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool useCurve = false;
    AnimationCurve curve;
    bool autoKill = true;
    bool snapping = false;
    bool relative = false;
    ObjectId target{};              // liveness and kill-by-target; null: none
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;

    // ---- playing state ----
    bool paused = false;
    bool captured = false;          // start values read (once, at the first start)
    bool runStarted = false;        // the delay of this run is over and OnStart fired
    bool complete = false;
    bool locked = false;            // a sequence that has started takes no more items
    double delayElapsed = 0.0;
    double position = 0.0;          // time since the run started, delay excluded
    int completedLoops = 0;

    // ---- value tweens ----
    AnyTweenAccessor access;
    Value4 start, end, change;      // Rotation: change holds the axis (xyz) and angle in degrees (w)
    // Punch and shake
    bool isShake = false;
    Vec3 vector{};                  // punch vector, or shake strength per axis
    int vibrato = 10;
    float elasticity = 1.0f;
    float randomness = 90.0f;
    bool fadeOut = true;
    std::vector<Vec3> path;         // offsets from the start value, first and last zero

    // ---- sequences ----
    std::vector<SequenceItem> items;  // in order of their start time, insertion order on ties
    double lastAt = 0.0;            // where the last appended or inserted item starts (Join uses it)
    int seqLoop = 0;                // loop the timeline was last rendered in
    double seqTime = 0.0;           // timeline time last rendered (after the sequence's easing)
};

}  // namespace engine
