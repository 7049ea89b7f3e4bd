#pragma once
// The level list: a slot for every level of the build with its number and the
// best stars reached there; slots past the furthest level reached are locked.
// Opening the list plays the level menu's opening animation and lays a
// drawing-blocked area over the level, so taps on the list draw no lines.
// Choosing a reached slot opens that level and stores it as the level to open
// ("Scene"), as the level flow does; the level number shown is left alone.

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UILevelContentController.h"
#include "game/ui/UILevelSlot.h"

#include <vector>

namespace VornGames {

class UILevelSelect : public engine::Component {
public:
    static constexpr float kBlockedAreaSize = 60.0f;  // world units, well past the screen

    static void Reflect(engine::TypeBuilder<UILevelSelect>& t) {
        t.Field("slotTemplate", &UILevelSelect::slotTemplate)
            .Field("levelContentController", &UILevelSelect::levelContentController)
            .Field("list", &UILevelSelect::list)
            .Field("menuContent", &UILevelSelect::menuContent)
            .Field("scrollRect", &UILevelSelect::scrollRect)
            .Field("scrollContent", &UILevelSelect::scrollContent)
            .Field("columns", &UILevelSelect::columns)
            .Field("slotSpacing", &UILevelSelect::slotSpacing);
        t.Action("OpenLevelSelect", &UILevelSelect::OpenLevelSelect);
        t.Action("CloseLevelSelect", &UILevelSelect::CloseLevelSelect);
    }

    // Shows the list with the stored progress and plays its opening.
    void OpenLevelSelect();
    // Puts the list away as it was before opening; the level goes on.
    void CloseLevelSelect();
    // Opens the level at `buildIndex` if its slot is reached; a locked one does nothing.
    void ChooseLevel(int buildIndex);

    [[nodiscard]] bool IsOpen() const { return open_; }
    // The slots, first level first.
    [[nodiscard]] std::vector<UILevelSlot*> Slots() const;

protected:
    void Awake() override;

private:
    void CreateSlots();
    void ShowProgress();
    void SetBlockedArea(bool on);
    void ResetOpening();

    engine::Handle<UILevelSlot> slotTemplate;
    engine::Handle<UILevelContentController> levelContentController;
    engine::Handle<engine::RectTransform> list;           // the list's root, inactive while closed
    engine::Handle<engine::RectTransform> menuContent;    // the panel that shrinks away first
    engine::Handle<engine::RectTransform> scrollRect;     // slides in from the side
    engine::Handle<engine::RectTransform> scrollContent;  // the slots' parent
    int columns = 5;
    engine::Vec2 slotSpacing{190.0f, 190.0f};  // logical pixels between slot centres

    std::vector<engine::Handle<UILevelSlot>> slots_;
    engine::Handle<engine::Transform> blockedArea_;  // made on the first opening
    float scrollRectHiddenX_ = 0.0f;
    bool open_ = false;
};

}  // namespace VornGames
