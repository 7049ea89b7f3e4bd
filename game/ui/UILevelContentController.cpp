/*
 * Runs the opening as one coroutine, in which a co_await holds the next step until the tween or
 * pause before it has ended. Panel handles are resolved just before use, and a missing panel skips
 * its tween while the pauses still run.
 */
#include "game/ui/UILevelContentController.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/WaitForCompletion.h"
#include "engine/ui/UiTweens.h"

#include <vector>

namespace VornGames {

void UILevelContentController::OpenLevelContentScrollRect() { StartRoutine(OpenLevelContent()); }

engine::Routine UILevelContentController::OpenLevelContent() {
    if (engine::RectTransform* menu = menuContent.Get())
        co_await engine::WaitForCompletion(engine::tween::DoScale(*menu, 0.0f, 0.4f).SetEase(engine::Ease::InBounce));
    co_await engine::WaitForSeconds{sleepTime};
    if (engine::RectTransform* list = scrollRect.Get())
        co_await engine::WaitForCompletion(engine::tween::DoAnchorPosX(*list, 0.0f, 0.4f).SetEase(engine::Ease::OutBounce));
    co_await engine::WaitForSeconds{sleepTime};
    // Slots are kept as handles because the loop below spans many frames, during which a slot may
    // be destroyed.
    std::vector<engine::Handle<engine::Transform>> slots;
    if (const engine::RectTransform* content = scrollContent.Get())
        for (engine::Transform* slot : content->Children()) slots.emplace_back(slot);
    for (const engine::Handle<engine::Transform>& handle : slots) {
        // The growth is not awaited, so slots can overlap: with a delay of 0.1 and a duration of
        // 0.3, the second starts a third of the way through the first.
        if (engine::Transform* slot = handle.Get()) engine::tween::DoScale(*slot, 1.0f, levelSlotScaleUpDurationInSecs);
        co_await engine::WaitForSeconds{delayTimeBtwEachLevelSlotScale};
    }
}

}  // namespace VornGames
