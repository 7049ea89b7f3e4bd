/*
 * Each raise of the event paints the mesh with the next colour in rnd, wrapping at the end.
 */
#include "game/demos/EventResult.h"

#include "engine/core/GameObject.h"

void EventResult::OnEnable() {
    if (OnVornUp) Listen(OnVornUp->GameEvent(), this, &EventResult::ChangeColor);
}

void EventResult::ChangeColor() {
    mr = GetComponent<engine::MeshRenderer>();
    if (engine::MeshRenderer* renderer = mr.Get(); renderer && !rnd.empty()) {
        const auto count = static_cast<std::int32_t>(rnd.size());
        // A negative index wraps too: -1 with three colours gives (-1 + 3) % 3 = 2.
        renderer->SetColor(rnd[static_cast<std::size_t>(((currentIndex % count) + count) % count)]);
    }
    ++currentIndex;
}
