#pragma once
// One slot of the level list: the level's number, its best stars (three star
// images, lit or dim) and a padlock on levels not reached yet. The list makes
// the slots from a template and tells each what to show. A locked slot still
// takes presses, so that it can refuse them visibly (`Refuse`).

#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"

#include <vector>

namespace VornGames {

class UILevelSlot : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UILevelSlot>& t) {
        t.Field("button", &UILevelSlot::button)
            .Field("background", &UILevelSlot::background)
            .Field("numberText", &UILevelSlot::numberText)
            .Field("starImages", &UILevelSlot::starImages)
            .Field("lockImage", &UILevelSlot::lockImage)
            .Field("starOnColor", &UILevelSlot::starOnColor)
            .Field("starOffColor", &UILevelSlot::starOffColor)
            .Field("openColor", &UILevelSlot::openColor)
            .Field("lockedColor", &UILevelSlot::lockedColor)
            .Field("refusedColor", &UILevelSlot::refusedColor);
    }

    // Shows level `number` (of build index `buildIndex`) with `bestStars` (0..3) lit, or locked.
    void Show(int buildIndex, int number, int bestStars, bool locked);
    // A press on a locked slot: it shakes and its lock flashes `refusedColor`.
    void Refuse();

    [[nodiscard]] int BuildIndex() const { return buildIndex_; }
    [[nodiscard]] bool IsLocked() const { return locked_; }
    [[nodiscard]] int StarsShown() const { return starsShown_; }
    [[nodiscard]] engine::Handle<engine::Button> GetButton() const { return button; }

private:
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> background;
    engine::Handle<engine::UiText> numberText;
    std::vector<engine::Handle<engine::Image>> starImages;  // star 1, 2, 3
    engine::Handle<engine::Image> lockImage;                // shown over a locked slot
    engine::Color starOnColor{1.0f, 0.835f, 0.29f, 1.0f};
    engine::Color starOffColor{1.0f, 1.0f, 1.0f, 0.25f};
    engine::Color openColor{0.3f, 0.76f, 0.42f, 1.0f};
    engine::Color lockedColor{0.4f, 0.45f, 0.52f, 1.0f};
    engine::Color refusedColor{0.95f, 0.33f, 0.31f, 1.0f};
    engine::Color lockColor_{};  // the lock's own colour, taken on the first refusal
    bool lockColorTaken_ = false;

    int buildIndex_ = -1;
    int starsShown_ = 0;
    bool locked_ = true;
};

}  // namespace VornGames
