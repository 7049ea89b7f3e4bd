/*
 * Stateless helpers that answer a missing template, row or host with 0, -1 or an early end, so
 * callers have to allow for those results.
 */
#include "game/ui/LeaderboardRows.h"

#include "engine/core/Log.h"

#include <exception>

namespace VornGames {

float SlotTemplateHeight(engine::Engine& engine) {
    try {
        const engine::GameObject& slot = engine.LoadTemplate(kSlotTemplateName);
        if (const auto* rect = dynamic_cast<const engine::RectTransform*>(&slot.GetTransform())) return rect->GetRect().height;
        engine::log::Errorf("The row template \"{}\" has no RectTransform", kSlotTemplateName);
    } catch (const std::exception& e) {
        // A failed load ends here as a log entry, and the caller gets the 0 below.
        engine::log::Error(e.what());
    }
    return 0.0f;
}

int FindChildIndex(const engine::Transform& parent, std::string_view name) {
    // Children are compared in sibling order, so the lowest index wins when names repeat.
    for (int i = 0; i < parent.ChildCount(); ++i)
        if (parent.GetChild(i).GetGameObject().GetName() == name) return i;
    return -1;
}

engine::Routine RunHostedBy(engine::Handle<engine::Component> host, engine::Routine body) {
    engine::Component* owner = host.Get();
    if (!owner) co_return;
    const engine::RoutineHandle run = owner->StartRoutine(std::move(body));
    co_await engine::WaitRoutine{run};
}

}  // namespace VornGames
