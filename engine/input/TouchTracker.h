#pragma once
// Turns finger reports (down, move, up, cancel) into the touches of a frame.
// Reports arrive between frames from whatever source feeds the input; each
// BuildFrame gives every finger exactly one phase, so a finger that goes down
// and up between two frames is still seen as Began, then Ended a frame later.

#include "engine/input/Touch.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class TouchTracker {
public:
    // Finger ids are chosen by the source (0 is the primary). Reports for an
    // unknown or ignored id are dropped, as is a second down for a finger
    // that is still down.
    void FingerDown(int id, Vec2 position);
    void FingerMove(int id, Vec2 position);
    void FingerUp(int id, Vec2 position);
    void FingerCancel(int id);

    // Off: a finger that goes down while another is down is ignored until it
    // lifts; turning it off while several are down cancels all but the oldest.
    void SetMultiTouch(bool enabled);
    [[nodiscard]] bool MultiTouch() const { return multiTouch_; }

    // The touches of the new frame, in finger id order.
    void BuildFrame();
    [[nodiscard]] std::span<const Touch> Touches() const { return touches_; }
    // This frame's touch with that finger id, or nullptr.
    [[nodiscard]] const Touch* Find(int fingerId) const;
    // True while the source has that id down (reported or ignored).
    [[nodiscard]] bool IsDown(int id) const;

private:
    struct Finger {
        int id = 0;
        std::uint64_t order = 0;  // down order, for "the first finger"
        Vec2 position;
        Vec2 reported;            // position at the last report
        Vec2 lift;                // where it lifted, once lifted
        bool fresh = true;        // not reported yet: Began next
        bool lifted = false;
        bool canceled = false;
    };
    Finger* Live(int id);
    void CancelAllButOldest();

    std::vector<Finger> fingers_;   // down now, by id
    std::vector<int> ignored_;      // down but not counted (multi-touch off)
    std::vector<Touch> touches_;    // this frame's view; capacity kept
    std::uint64_t nextOrder_ = 0;
    bool multiTouch_ = true;
};

}  // namespace engine
