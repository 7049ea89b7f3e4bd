/*
 * Feeds timeline events to the touch tracker as their frame comes up, keeping its place between
 * polls; events must be sorted by frame. With events at frames 0, 0 and 3, the first poll plays
 * two and the fourth plays the last.
 */
#include "engine/input/ScriptedTouchSource.h"

#include "engine/input/InputSink.h"
#include "engine/input/TouchTracker.h"

namespace engine {

void ScriptedTouchSource::Poll(InputSink& sink) {
    const auto events = timeline_.Events();
    for (; next_ < events.size() && events[next_].frame <= frame_; ++next_) {
        const TouchEvent& e = events[next_];
        switch (e.phase) {
            case TouchPhase::Began: sink.touches.FingerDown(e.id, e.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: sink.touches.FingerMove(e.id, e.position); break;
            case TouchPhase::Ended: sink.touches.FingerUp(e.id, e.position); break;
            case TouchPhase::Canceled:
                // FingerCancel takes no position, so the final one is reported as a move first.
                sink.touches.FingerMove(e.id, e.position);
                sink.touches.FingerCancel(e.id);
                break;
        }
    }
    ++frame_;
}

}  // namespace engine
