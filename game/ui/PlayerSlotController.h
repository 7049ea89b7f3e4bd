#pragma once
// Plays the player's row through the climb: it lifts, floats while the list
// scrolls under it and its rank counts, drops into the list onto the row of its
// new rank, shrinks back, and pushes that row and every row below one place down.

#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/ui/ContentScroller.h"

namespace VornGames {

class PlayerSlotController : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayerSlotController>& t) {
        t.Field("contentRectTransform", &PlayerSlotController::contentRectTransform)
            .Field("scaleTweenerDurationInSecs", &PlayerSlotController::scaleTweenerDurationInSecs)
            .Field("scaleTweenerEndValue", &PlayerSlotController::scaleTweenerEndValue)
            .Field("otherRankSlotMoveDownDurationInSecs", &PlayerSlotController::otherRankSlotMoveDownDurationInSecs);
    }

    // The player's row from lift to push; runs on this component and ends once
    // the rows below start moving down. When no row of the list carries
    // `finalRank`'s name, the row shrinks back where it is and the routine ends.
    [[nodiscard]] engine::Routine StartPlacementAnimation(int finalRank);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    [[nodiscard]] engine::Routine PlacementAnimation(int finalRank);
    [[nodiscard]] engine::Routine ReconvertPlayerSlotRectTransform(engine::Handle<engine::RectTransform> rt);
    void MoveDownEverySlotUnderPlayerSlot(int startIndex, int endIndex);
    void PlayerRankSlotCreated(engine::RectTransform& row);

    engine::Handle<engine::RectTransform> contentRectTransform;
    float scaleTweenerDurationInSecs = 0.0f;
    float scaleTweenerEndValue = 1.0f;
    float otherRankSlotMoveDownDurationInSecs = 0.1f;
    engine::Handle<engine::UiText> playerRankSlotRankDisplayText;
    engine::Handle<engine::RectTransform> playerRankSlotRectTransform;
    engine::Handle<ContentScroller> contentScroller;
    float slotHeight = 0.0f;
    engine::Subscription slotCreated_;  // to the leaderboard's player row, until it comes
};

}  // namespace VornGames
