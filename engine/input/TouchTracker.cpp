/*
 * Finger reports change the entries of fingers_, and BuildFrame later turns each entry into one
 * Touch. Because lifts and cancels are only flags until then, a finger leaves fingers_ after its
 * final phase has been shown. Fingers that multi-touch rules out sit in ignored_ until the source
 * lifts or cancels them.
 */
#include "engine/input/TouchTracker.h"

#include <algorithm>

namespace engine {

TouchTracker::Finger* TouchTracker::Live(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) return &f;
    return nullptr;
}

bool TouchTracker::IsDown(int id) const {
    for (const Finger& f : fingers_)
        if (f.id == id) return true;
    return std::find(ignored_.begin(), ignored_.end(), id) != ignored_.end();
}

void TouchTracker::FingerDown(int id, Vec2 position) {
    if (IsDown(id)) return;  // a re-press before the lift was reported: the lift wins
    if (!multiTouch_ && !fingers_.empty()) {
        ignored_.push_back(id);
        return;
    }
    Finger f;
    f.id = id;
    f.order = nextOrder_++;
    f.position = position;
    f.reported = position;
    // Inserts before the first larger id, which keeps fingers_, and so touches_, in id order.
    auto at = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& g) { return g.id > id; });
    fingers_.insert(at, f);
}

void TouchTracker::FingerMove(int id, Vec2 position) {
    Finger* f = Live(id);
    if (!f || f->lifted || f->canceled) return;
    f->position = position;
}

void TouchTracker::FingerUp(int id, Vec2 position) {
    // Checked before the live fingers: one cancelled by CancelAllButOldest may be in both lists,
    // and its lift must not alter the pending Canceled.
    if (auto it = std::find(ignored_.begin(), ignored_.end(), id); it != ignored_.end()) {
        ignored_.erase(it);
        return;
    }
    Finger* f = Live(id);
    if (!f || f->lifted || f->canceled) return;
    // Kept apart: a finger that lifts before its Began is reported still
    // shows Began where it was, then Ended here.
    f->lift = position;
    f->lifted = true;
}

void TouchTracker::FingerCancel(int id) {
    if (auto it = std::find(ignored_.begin(), ignored_.end(), id); it != ignored_.end()) {
        ignored_.erase(it);
        return;
    }
    Finger* f = Live(id);
    // A lift already reported wins over a later cancel, so the touch still shows Ended.
    if (!f || f->lifted) return;
    f->canceled = true;
}

void TouchTracker::SetMultiTouch(bool enabled) {
    multiTouch_ = enabled;
    // Turning it back on does not revive ignored fingers; they must lift and go down again.
    if (!enabled) CancelAllButOldest();
}

void TouchTracker::CancelAllButOldest() {
    if (fingers_.size() < 2) return;
    // Age comes from `order`, as the list is sorted by id and a small id may have gone down last.
    auto oldest = std::min_element(fingers_.begin(), fingers_.end(),
                                   [](const Finger& a, const Finger& b) { return a.order < b.order; });
    for (auto it = fingers_.begin(); it != fingers_.end(); ++it) {
        if (it == oldest || it->lifted || it->canceled) continue;
        // Reported as Canceled once; its later reports are ignored until it lifts.
        it->canceled = true;
        ignored_.push_back(it->id);
    }
}

void TouchTracker::BuildFrame() {
    touches_.clear();
    for (Finger& f : fingers_) {
        Touch t;
        t.fingerId = f.id;
        // Example: down at (10, 10) and up at (30, 10) before one call gives Began at (10, 10),
        // then Ended at (30, 10) with delta (20, 0) in the next.
        if (f.fresh) {
            // A finger lifted in the frame it went down is seen down first.
            t.phase = TouchPhase::Began;
            f.fresh = false;
        } else {
            if (f.lifted) f.position = f.lift;
            t.deltaPosition = f.position - f.reported;
            // Tested first so that a cancelled finger is never shown as Moved or Stationary.
            if (f.canceled) t.phase = TouchPhase::Canceled;
            else if (f.lifted) t.phase = TouchPhase::Ended;
            else if (f.position != f.reported) t.phase = TouchPhase::Moved;
            else t.phase = TouchPhase::Stationary;
        }
        t.position = f.position;
        f.reported = f.position;
        touches_.push_back(t);
    }
    std::erase_if(fingers_, [this](const Finger& f) {
        // Find cannot return nullptr here, because the loop above has just added a touch for every
        // finger.
        return IsFinal(Find(f.id)->phase);
    });
}

const Touch* TouchTracker::Find(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

}  // namespace engine
