#pragma once
// UI pointer events. A component receives them by deriving from the handler
// interfaces below; each event goes to the topmost raycast target under the
// finger, then up its parents to the first object with a component that
// handles it (every such component on that object gets it). They are
// dispatched in step 1 of the frame, after the input is read, one pointer a
// finger; touches are not consumed, so the game still sees them.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;               // the finger id
    Vec2 position{};                 // logical screen pixels, y up
    Vec2 delta{};                    // movement since the last frame
    Vec2 pressPosition{};            // where the finger went down
    bool dragging = false;           // the drag threshold has been passed
    Handle<GameObject> pointerPress;  // the object that took the press, if any
    Handle<GameObject> pointerDrag;   // the object that takes the drag, if any
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A press and a release over the same object (and no drag taken elsewhere).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

// Every frame the finger moves once the drag threshold is passed.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
