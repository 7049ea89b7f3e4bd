#pragma once
// The level list, one world a page (see LevelWorlds for the grouping and the
// rule that opens a world): the world's name and palette, the stars earned in
// it out of those it holds, and a slot for each of its levels with its number
// and the best stars reached there. Slots the player may not choose yet (past
// the furthest level reached, or in a world not open) are locked. The arrows
// step between the worlds; the list opens on the world of the level played.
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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/gameplay/ColorPaletteSO.h"
#include "game/ui/UILevelContentController.h"
#include "game/ui/UILevelSlot.h"

#include <memory>
#include <string>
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
            .Field("refusalText", &UILevelSelect::refusalText)
            .Field("worldTitle", &UILevelSelect::worldTitle)
            .Field("worldStars", &UILevelSelect::worldStars)
            .Field("worldPanel", &UILevelSelect::worldPanel)
            .Field("previousWorldButton", &UILevelSelect::previousWorldButton)
            .Field("nextWorldButton", &UILevelSelect::nextWorldButton)
            .Field("worldNames", &UILevelSelect::worldNames)
            .Field("worldPalettes", &UILevelSelect::worldPalettes);
        t.Action("OpenLevelSelect", &UILevelSelect::OpenLevelSelect);
        t.Action("CloseLevelSelect", &UILevelSelect::CloseLevelSelect);
        t.Action("ShowPreviousWorld", &UILevelSelect::ShowPreviousWorld);
        t.Action("ShowNextWorld", &UILevelSelect::ShowNextWorld);
    }

    // Shows the list with the stored progress and plays its opening.
    void OpenLevelSelect();
    // Puts the list away as it was before opening; the level goes on.
    void CloseLevelSelect();
    // Opens the level at `buildIndex` if its slot is reached; a locked one refuses.
    void ChooseLevel(int buildIndex);
    // Turns the page to world `index` (0-based; kept inside the worlds the build has).
    void ShowWorld(int index);
    void ShowPreviousWorld() { ShowWorld(shownWorld_ - 1); }
    void ShowNextWorld() { ShowWorld(shownWorld_ + 1); }

    [[nodiscard]] bool IsOpen() const { return open_; }
    [[nodiscard]] int ShownWorld() const { return shownWorld_; }
    // The world's title as shown: "WORLD 1: DUSK", or "WORLD 4" past the names given.
    [[nodiscard]] std::string WorldTitle(int index) const;
    // Every slot, first level first, and those of the page shown.
    [[nodiscard]] std::vector<UILevelSlot*> Slots() const;
    [[nodiscard]] std::vector<UILevelSlot*> ShownSlots() const;

protected:
    void Awake() override;

private:
    void CreateSlots();
    void ShowProgress();
    void HideBottomBand(bool hide);
    void ResetOpening();
    void Refuse(int buildIndex);
    [[nodiscard]] std::string RefusalFor(int buildIndex) const;
    void ShowWorldHeader();

    engine::Handle<UILevelSlot> slotTemplate;
    engine::Handle<UILevelContentController> levelContentController;
    engine::Handle<engine::RectTransform> list;           // the list's root, inactive while closed
    engine::Handle<engine::RectTransform> menuContent;    // the panel that shrinks away first
    engine::Handle<engine::RectTransform> scrollRect;     // slides in from the side
    engine::Handle<engine::RectTransform> scrollContent;  // the slots' parent
    int columns = 5;
    engine::Vec2 slotSpacing{190.0f, 190.0f};  // logical pixels between slot centres
    engine::Handle<engine::UiText> refusalText;  // shown for a moment when a locked slot is pressed
    engine::Handle<engine::UiText> worldTitle;   // the page's world
    engine::Handle<engine::UiText> worldStars;   // its stars, or what opens it
    engine::Handle<engine::Image> worldPanel;    // painted the world's drawable-wall colour
    engine::Handle<engine::Button> previousWorldButton;  // hidden on the first world
    engine::Handle<engine::Button> nextWorldButton;      // hidden on the last world
    std::vector<std::string> worldNames;                 // world 1 first
    std::vector<std::shared_ptr<ColorPaletteSO>> worldPalettes;  // world 1 first; the list repeats past its end

    std::vector<engine::Handle<UILevelSlot>> slots_;
    std::vector<engine::Handle<engine::GameObject>> hiddenBand_;  // bottom-band buttons hidden while open
    float scrollRectHiddenX_ = 0.0f;
    bool open_ = false;
    int shownWorld_ = 0;
};

}  // namespace VornGames
