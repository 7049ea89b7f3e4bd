#pragma once
// One row of the leaderboard: a rank number, a country flag and a nickname.
// The row's object is named after the rank it was last given (the player's row
// is "YOU"), which is how the climb finds the row the player lands on.

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiText.h"

#include <optional>
#include <string>

namespace VornGames {

class UIRankSlot : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UIRankSlot>& t) {
        t.Field("RankText", &UIRankSlot::rankText)
            .Field("countryFlagImage", &UIRankSlot::countryFlagImage)
            .Field("nicknameText", &UIRankSlot::nicknameText);
    }

    // The label that shows the rank; set in the row template.
    [[nodiscard]] engine::Handle<engine::UiText> RankText() const { return rankText; }

    // Names the row's object `slotName` and shows `slotRank` in decimal, the flag
    // and the nickname. No flag (an empty flag list) leaves the flag image blank.
    void Init(const std::string& slotName, int slotRank, const std::optional<engine::Sprite>& slotCountryFlag,
              const std::string& slotNickname);
    // The row drops one place: a rank label that reads as a whole number n shows
    // n + 1 (the largest int stays as it is); any other text is left alone.
    void DecreaseRankByOne();

private:
    engine::Handle<engine::UiText> rankText;
    engine::Handle<engine::Image> countryFlagImage;
    engine::Handle<engine::UiText> nicknameText;
};

}  // namespace VornGames
