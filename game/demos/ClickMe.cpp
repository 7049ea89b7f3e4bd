/*
 * Each press raises the event, then multiplies the local scale, so presses compound: 1, 0.9, 0.81.
 */
#include "game/demos/ClickMe.h"

#include "engine/core/Transform.h"

void ClickMe::OnMouseDown() {
    if (OnVornUp) OnVornUp->InvokeEvent();
    engine::Transform& t = GetTransform();
    t.SetLocalScale(t.GetLocalScale() * kShrink);
}
