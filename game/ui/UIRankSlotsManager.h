#pragma once
// Builds the leaderboard's rows around the player's old rank: 30 invented
// rows inside the scroll view's content (old rank - 26 at the top to old rank + 3
// at the bottom) and the player's own row floating over the list, outside the
// content, so it stays put while the list scrolls. The endless list then
// recycles rows leaving the bottom to the top, and this manager gives each the
// next better rank and a new flag and nickname, so a climb of any length fits
// in 30 rows.

#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InfiniteScroll.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/CountryFlagFactory.h"
#include "game/ui/NicknamesDatasetReader.h"
#include "game/ui/UIRankSlot.h"

namespace VornGames {

class UIRankSlotsManager : public engine::Component {
public:
    static constexpr int SLOT_COUNT = 30;

    static void Reflect(engine::TypeBuilder<UIRankSlotsManager>& t) {
        t.Field("slotTemplate", &UIRankSlotsManager::slotTemplate)
            .Field("infiniteScroll", &UIRankSlotsManager::infiniteScroll)
            .Field("scrollRectTransform", &UIRankSlotsManager::scrollRectTransform)
            .Field("contentRectTransform", &UIRankSlotsManager::contentRectTransform)
            .Field("viewRectTransform", &UIRankSlotsManager::viewRectTransform);
    }

    // Raised once, with the player's row, while Init builds the list.
    [[nodiscard]] engine::EventSink<engine::RectTransform&> OnPlayerRankSlotCreated() {
        return engine::EventSink<engine::RectTransform&>(onPlayerRankSlotCreated_);
    }

    // Builds the whole list for the player's old rank (called once, by the climb).
    void Init(int playerCurrentRank);
    // The worst rank on the list: the old rank + 3 once Init ran (0 before).
    [[nodiscard]] int LowestRank() const { return lowestRank; }
    [[nodiscard]] bool IsInitialised() const { return initialised_; }
    [[nodiscard]] engine::Handle<UIRankSlot> PlayerSlot() const { return playerSlot; }

    void Awake() override;
    void OnDisable() override;

private:
    // Raised here only; others subscribe through OnPlayerRankSlotCreated().
    engine::Event<engine::RectTransform&> onPlayerRankSlotCreated_;
    void GenerateSlots();
    void CreatePlayerSlot(int rank);
    void FitPlayerSlot(engine::RectTransform& row) const;
    [[nodiscard]] UIRankSlot* CreateSlot(engine::Transform& parent) const;
    void InitRival(UIRankSlot& slot, int rank);
    void SlotMovedDown();

    engine::Handle<UIRankSlot> slotTemplate;
    engine::Handle<engine::InfiniteScroll> infiniteScroll;
    engine::Handle<engine::RectTransform> scrollRectTransform;
    engine::Handle<engine::RectTransform> contentRectTransform;
    engine::Handle<engine::RectTransform> viewRectTransform;
    int lowestRank = 0;
    int lowestRankIterator = 0;
    engine::Handle<NicknamesDatasetReader> nicknamesReader;
    engine::Handle<CountryFlagFactory> countryFlagFactory;
    engine::Handle<UIRankSlot> playerSlot;
    engine::Subscription slotShifted_;  // to the scroll list's shifts, from Init on
    bool initialised_ = false;
};

}  // namespace VornGames
