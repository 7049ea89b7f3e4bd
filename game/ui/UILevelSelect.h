#pragma once
// The level list: a slot for every level of the build with its number and the
// best stars reached there; slots past the furthest level reached are locked.
// Opening the list plays the level menu's opening animation and draws it over
// the whole HUD; the HUD's buttons of the bottom band (palette, gravity,
// RETRY, NEXT) are hidden while it is open, so none shows over BACK. The list
// is a UI panel, so taps on it never draw. The slots scroll once there are
// more rows than the scroll view shows. Choosing a reached slot opens that
// level and stores it as the level to open ("Scene"), as the level flow does;
// the level number shown is left alone. A locked slot refuses visibly: it
// shakes, its lock flashes and `refusalText` says which level opens it.

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/ui/UILevelContentController.h"
#include "game/ui/UILevelSlot.h"

#include <vector>

namespace VornGames {

class UILevelSelect : public engine::Component {
public:
    static constexpr float kBottomBandHeight = 330.0f;  // logical pixels of the HUD's bottom band
    static constexpr float kRefusalShowsForSecs = 1.6f;

    static void Reflect(engine::TypeBuilder<UILevelSelect>& t) {
        t.Field("slotTemplate", &UILevelSelect::slotTemplate)
            .Field("levelContentController", &UILevelSelect::levelContentController)
            .Field("list", &UILevelSelect::list)
            .Field("menuContent", &UILevelSelect::menuContent)
            .Field("scrollRect", &UILevelSelect::scrollRect)
            .Field("scrollContent", &UILevelSelect::scrollContent)
            .Field("columns", &UILevelSelect::columns)
            .Field("slotSpacing", &UILevelSelect::slotSpacing)
            .Field("refusalText", &UILevelSelect::refusalText);
        t.Action("OpenLevelSelect", &UILevelSelect::OpenLevelSelect);
        t.Action("CloseLevelSelect", &UILevelSelect::CloseLevelSelect);
    }

    // Shows the list with the stored progress and plays its opening.
    void OpenLevelSelect();
    // Puts the list away as it was before opening; the level goes on.
    void CloseLevelSelect();
    // Opens the level at `buildIndex` if its slot is reached; a locked one refuses.
    void ChooseLevel(int buildIndex);

    [[nodiscard]] bool IsOpen() const { return open_; }
    // The slots, first level first.
    [[nodiscard]] std::vector<UILevelSlot*> Slots() const;

protected:
    void Awake() override;

private:
    void CreateSlots();
    void ShowProgress();
    void HideBottomBand(bool hide);
    void ResetOpening();
    void Refuse(int buildIndex);

    engine::Handle<UILevelSlot> slotTemplate;
    engine::Handle<UILevelContentController> levelContentController;
    engine::Handle<engine::RectTransform> list;           // the list's root, inactive while closed
    engine::Handle<engine::RectTransform> menuContent;    // the panel that shrinks away first
    engine::Handle<engine::RectTransform> scrollRect;     // slides in from the side
    engine::Handle<engine::RectTransform> scrollContent;  // the slots' parent
    int columns = 5;
    engine::Vec2 slotSpacing{190.0f, 190.0f};  // logical pixels between slot centres
    engine::Handle<engine::UiText> refusalText;  // shown for a moment when a locked slot is pressed

    std::vector<engine::Handle<UILevelSlot>> slots_;
    std::vector<engine::Handle<engine::GameObject>> hiddenBand_;  // bottom-band buttons hidden while open
    float scrollRectHiddenX_ = 0.0f;
    bool open_ = false;
};

}  // namespace VornGames
