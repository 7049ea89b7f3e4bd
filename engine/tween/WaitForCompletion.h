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

struct WaitForCompletion {
    TweenHandle tween;

    explicit WaitForCompletion(TweenHandle t) : tween(t) {}
    [[nodiscard]] static bool Done(TweenHandle t) { return !t.IsActive() || t.IsComplete(); }

    bool await_ready() const { return Done(tween); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = RoutineWait{WaitKind::Until, 0.0, [t = tween] { return Done(t); }, 0, nullptr};
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
