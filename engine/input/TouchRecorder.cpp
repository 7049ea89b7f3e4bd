/*
 * Capture keeps only reports that change something, with open_ tracking the recorded fingers still
 * down; Finish works on a copy, so recording can go on afterwards.
 */
#include "engine/input/TouchRecorder.h"

#include <algorithm>

namespace engine {

TouchRecorder::Open* TouchRecorder::FindOpen(int id) {
    for (Open& o : open_)
        if (o.id == id) return &o;
    return nullptr;
}

void TouchRecorder::Capture(std::span<const Touch> touches) {
    for (const Touch& t : touches) {
        // An eleventh finger could not be read back.
        if (t.fingerId >= TouchTimeline::kMaxFingers) continue;
        if (t.phase == TouchPhase::Began) {
            open_.push_back({t.fingerId, t.position});
            events_.push_back({frames_, t.fingerId, t.phase, t.position});
            continue;
        }
        Open* o = FindOpen(t.fingerId);
        // Only a Began seen here opens a finger, so later reports of one that was down before
        // recording are dropped.
        if (!o || t.phase == TouchPhase::Stationary) continue;
        o->position = t.position;
        events_.push_back({frames_, t.fingerId, t.phase, t.position});
        if (IsFinal(t.phase)) std::erase_if(open_, [&](const Open& x) { return x.id == t.fingerId; });
    }
    // Counts frames without touches too, which preserves pauses on replay.
    ++frames_;
}

void TouchRecorder::Restart() {
    events_.clear();
    open_.clear();
    frames_ = 0;
}

TouchTimeline TouchRecorder::Finish() const {
    std::vector<TouchEvent> events = events_;
    // frames_ is already one past the last capture: after captures 0 to 4 the Canceled lands in
    // frame 5.
    for (const Open& o : open_) events.push_back({frames_, o.id, TouchPhase::Canceled, o.position});
    return TouchTimeline(std::move(events));
}

}  // namespace engine
