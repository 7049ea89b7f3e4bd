#pragma once
// Opens the level list: the menu panel shrinks away, the list slides in from
// the side, then its level slots grow one after another.

#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"

namespace VornGames {

class UILevelContentController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UILevelContentController>& t) {
        t.Field("menuContent", &UILevelContentController::menuContent)
            .Field("scrollRect", &UILevelContentController::scrollRect)
            .Field("scrollContent", &UILevelContentController::scrollContent)
            .Field("levelSlotScaleUpDurationInSecs", &UILevelContentController::levelSlotScaleUpDurationInSecs)
            .Field("delayTimeBtwEachLevelSlotScale", &UILevelContentController::delayTimeBtwEachLevelSlotScale)
            .Field("sleepTime", &UILevelContentController::sleepTime);
        t.Action("OpenLevelContentScrollRect", &UILevelContentController::OpenLevelContentScrollRect);
    }

    // A button's click: starts the opening animation.
    void OpenLevelContentScrollRect();

private:
    [[nodiscard]] engine::Routine OpenLevelContent();

    engine::Handle<engine::RectTransform> menuContent;
    engine::Handle<engine::RectTransform> scrollRect;
    engine::Handle<engine::RectTransform> scrollContent;
    float levelSlotScaleUpDurationInSecs = 0.0f;
    float delayTimeBtwEachLevelSlotScale = 0.0f;
    float sleepTime = 0.0f;
};

}  // namespace VornGames
