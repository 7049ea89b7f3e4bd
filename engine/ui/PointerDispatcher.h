#pragma once
// Turns this frame's touches into UI pointer events, one pointer a finger:
// down to the handler above the topmost raycast target, drag once the finger
// has moved past the threshold (begin, then every move, then end), up to the
// object that took the down, and click when the finger lifts over the same
// object that took the press (unless a drag went to another object first).

#include "engine/core/Handle.h"
#include "engine/input/Touch.h"
#include "engine/ui/PointerEvents.h"

#include <span>
#include <vector>

namespace engine {

class Ui;

class PointerDispatcher {
public:
    // Logical pixels a finger must travel before a drag begins.
    static constexpr float kDragThreshold = 10.0f;

    void Dispatch(Ui& ui, std::span<const Touch> touches);
    // Forgets every pointer (a scene was replaced).
    void Reset() { pointers_.clear(); }
    // The finger is down and went down over a raycast target: the UI owns that touch.
    [[nodiscard]] bool PressedOverUi(int fingerId) const;
    // True while a finger is followed (down, dragging or just lifted).
    [[nodiscard]] bool Tracking() const { return !pointers_.empty(); }

private:
    struct Pointer {
        PointerEventData data;
        Handle<GameObject> click;  // the click handler found at the press
        bool eligibleForClick = false;
        bool seen = false;         // reported this frame
        bool overUi = false;       // went down over a raycast target
    };
    Pointer* Find(int id);
    [[nodiscard]] const Pointer* Find(int id) const;
    void Press(Ui& ui, Pointer& p, const Touch& touch);
    void Move(Pointer& p, const Touch& touch);
    void Release(Ui& ui, Pointer& p, const Touch& touch, bool canceled);

    std::vector<Pointer> pointers_;  // fingers that went down over the UI or elsewhere
};

}  // namespace engine
