#pragma once
// A routine wait on a tween: resumes once the tween has completed or been
// killed (a tween already done does not wait at all).
//
//   co_await engine::WaitForCompletion(tween::DoScale(rt, 1.2f, 0.3f));
//
// Tweens advance after routines, so the routine resumes in the frame after
// the one in which the tween completed.

#include "engine/routine/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

struct WaitForCompletion : WaitUntil {
    explicit WaitForCompletion(TweenHandle tween) : WaitUntil{[tween] { return Done(tween); }} {}
    [[nodiscard]] static bool Done(TweenHandle tween) { return !tween.IsActive() || tween.IsComplete(); }
};

}  // namespace engine
