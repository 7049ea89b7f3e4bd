/*
 * Fills the leaderboard with rival rows and one separate player row, then renumbers rivals as the
 * list scrolls. Init fixes the lowest rank and builds the rows; after that, each shift event from
 * the scroll reaches SlotMovedDown. The two stages share lowestRankIterator, which is the bottom
 * rank while building and the next rank to hand out afterwards.
 */
#include "game/ui/UIRankSlotsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldCodec.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/ui/LeaderboardRows.h"
#include "game/utils/ExtensionMethods.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace VornGames {
namespace {

constexpr int kPlayerSlotIndex = 26;  // the player's row is made before the rival row of this step
constexpr const char* kPlayerName = "YOU";
constexpr const char* kPlayerTint = "#FFAAAA";

// Gives no colour when the text can't be read, so the caller keeps the row's existing tint instead
// of failing.
std::optional<engine::Color> ParseWebColor(const char* text) {
    try {
        return engine::ReadColor(nlohmann::json(text));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

void UIRankSlotsManager::Awake() {
    nicknamesReader = GetComponent<NicknamesDatasetReader>();
    countryFlagFactory = GetComponent<CountryFlagFactory>();
}

// Ends the link to the scroll list, so later shifts no longer renumber rows.
void UIRankSlotsManager::OnDisable() { slotShifted_.End(); }

void UIRankSlotsManager::Init(int playerCurrentRank) {
    // In 64 bits, so a rank near the largest int gives the largest int, not a negative one.
    lowestRank = static_cast<int>(std::min<long long>(static_cast<long long>(playerCurrentRank) + 3, INT_MAX));
    lowestRankIterator = lowestRank;
    initialised_ = true;
    GenerateSlots();
}

void UIRankSlotsManager::GenerateSlots() {
    engine::RectTransform* content = contentRectTransform.Get();
    if (!content || !slotTemplate) return;
    // For an old rank of 100 the lowest is 103, so top is 103 - 29 = 74 and step 26 lands on 100,
    // the player's own rank.
    const int top = lowestRankIterator - (SLOT_COUNT - 1);
    for (int k = 0; k < SLOT_COUNT; ++k) {
        if (k == kPlayerSlotIndex) CreatePlayerSlot(top + kPlayerSlotIndex);
        const int rank = top + k;
        if (UIRankSlot* slot = CreateSlot(*content)) InitRival(*slot, rank);
    }
    // Moves on to the first rank above the list: with 30 children, 103 - 30 = 73, one better than
    // the top row's 74. The player's row has a different parent, so it isn't counted.
    lowestRankIterator -= content->ChildCount();
    if (engine::InfiniteScroll* scroll = infiniteScroll.Get()) {
        scroll->Init();
        // Replacing the subscription ends the previous one: never twice on the same list.
        slotShifted_ = engine::EventSink(scroll->OnSlotShifted).SubscribeScoped(this, &UIRankSlotsManager::SlotMovedDown);
    }
}

UIRankSlot* UIRankSlotsManager::CreateSlot(engine::Transform& parent) const {
    engine::GameObject& copy = GetEngine().Instantiate(slotTemplate->GetGameObject(), &parent);
    return copy.GetComponent<UIRankSlot>();
}

void UIRankSlotsManager::InitRival(UIRankSlot& slot, int rank) {
    CountryFlagFactory* flags = countryFlagFactory.Get();
    NicknamesDatasetReader* names = nicknamesReader.Get();
    const std::optional<engine::Sprite> flag = flags ? flags->GetRandomCountryFlag() : std::nullopt;  // flag first
    const std::string nickname = names ? names->RandomNickname() : std::string{};
    slot.Init(std::to_string(rank), rank, flag, nickname);
}

// Parents the row to the scroll rect rather than the content, which keeps it out of the child
// count and the recycling.
void UIRankSlotsManager::CreatePlayerSlot(int rank) {
    engine::RectTransform* scroll = scrollRectTransform.Get();
    if (!scroll) return;
    UIRankSlot* slot = CreateSlot(*scroll);
    if (!slot) return;
    playerSlot = slot;
    const CountryFlagFactory* flags = countryFlagFactory.Get();
    const engine::Sprite world = flags ? flags->GetWorldFlag() : engine::Sprite{engine::SpriteShape::Flag, "WORLD"};
    slot->Init(kPlayerName, rank, world, kPlayerName);
    auto* row = dynamic_cast<engine::RectTransform*>(&slot->GetTransform());
    if (!row) return;
    // Listeners get the row before FitPlayerSlot sets its width, tint and height on the list, so
    // they can't rely on those yet.
    onPlayerRankSlotCreated_.Raise(*row);
    FitPlayerSlot(*row);
}

void UIRankSlotsManager::FitPlayerSlot(engine::RectTransform& row) const {
    const engine::RectTransform& scroll = *scrollRectTransform;
    using Utils::ExtensionMethods;
    if (const engine::RectTransform* view = viewRectTransform.Get()) {
        // Both side offsets are taken as sizes, whatever their sign, so the row ends up as wide as
        // the viewport inside the scroll rect.
        const float insets = std::fabs(view->GetOffsetMax().x) + std::fabs(view->GetOffsetMin().x);
        ExtensionMethods::ChangeRectTransformSizeDelta(row, scroll.GetRect().width - insets);
    }
    if (const std::optional<engine::Color> tint = ParseWebColor(kPlayerTint))
        if (auto* background = row.GetGameObject().GetComponent<engine::Image>()) background->SetColor(*tint);
    // The viewport's mask must never clip the floating row.
    std::vector<engine::Graphic*> graphics;
    row.GetGameObject().GetComponentsInChildren(graphics, true);
    for (engine::Graphic* g : graphics) g->SetMaskable(false);
    const float bottomInset = viewRectTransform ? viewRectTransform->GetOffsetMin().y : 0.0f;
    // Half the scroll height less half a row, raised by the viewport's bottom offset: a height of
    // 1000, a row of 100 and an offset of 20 give 500 - 50 + 20 = 470.
    const float y = scroll.GetRect().height * 0.5f - SlotTemplateHeight(GetEngine()) * 0.5f + bottomInset;
    ExtensionMethods::ChangeRectTransformAnchoredPosition(row, std::nullopt, y);
}

void UIRankSlotsManager::SlotMovedDown() {
    engine::RectTransform* content = contentRectTransform.Get();
    if (!content || content->ChildCount() == 0) return;
    // The row just recycled is taken to be the content's last child, so this depends on the scroll
    // list reordering children before it raises the event.
    auto* slot = content->GetChild(content->ChildCount() - 1).GetGameObject().GetComponent<UIRankSlot>();
    if (!slot) return;
    InitRival(*slot, lowestRankIterator);
    // Stops at the smallest int, since going below it would overflow.
    if (lowestRankIterator > INT_MIN) --lowestRankIterator;
}

}  // namespace VornGames
