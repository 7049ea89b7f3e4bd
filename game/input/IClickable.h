#pragma once
// An item a finger can take and drag (the pins). The input reader finds it
// among the components of the object its touch hits on the "Draggable" layer.

#include "engine/core/Math.h"

namespace VornGames {

class IClickable {
public:
    virtual ~IClickable() = default;

    // Once, in the frame a touch begins on the item: where the touch met its collider (z = 0).
    virtual void OnFirstScreenTouch(engine::Vec3 mouseWorldPosition) = 0;
    // In every later frame the holding touch moves: the pointer's world point.
    virtual void OnFirstScreenTouchOngoing(engine::Vec3 mouseWorldPosition) = 0;

protected:
    IClickable() = default;
    IClickable(const IClickable&) = default;
    IClickable& operator=(const IClickable&) = default;
};

}  // namespace VornGames
