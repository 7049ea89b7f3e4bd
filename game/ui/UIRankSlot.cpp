/*
 * Fills a leaderboard row and later shifts its rank by reading the number back from the label, so
 * the label's text is the row's only store of it. Widgets that are not set are skipped one by one.
 */
#include "game/ui/UIRankSlot.h"

#include "engine/core/GameObject.h"

#include <cctype>
#include <charconv>
#include <climits>
#include <string_view>

namespace VornGames {
namespace {

// A whole number in decimal, with an optional sign and surrounding blanks, as a
// 32-bit int; nothing for any other text or a number out of range.
std::optional<int> ParseRank(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so a plus is dropped only before a digit: "+7" gives
    // 7, while "+-7" keeps its plus and fails.
    if (text.size() > 1 && text.front() == '+' && std::isdigit(static_cast<unsigned char>(text[1]))) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first non-digit, so the end check is what rejects "12a" after 12 was
    // read.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void UIRankSlot::Init(const std::string& slotName, int slotRank, const std::optional<engine::Sprite>& slotCountryFlag,
                      const std::string& slotNickname) {
    GetGameObject().SetName(slotName);
    if (engine::UiText* rank = rankText.Get()) rank->SetText(std::to_string(slotRank));
    if (engine::Image* flag = countryFlagImage.Get()) {
        if (slotCountryFlag) flag->SetSprite(*slotCountryFlag);
        else flag->ClearSprite();
        // Set both ways, so a reused row that had no flag shows its image again once it gets one.
        flag->SetEnabled(slotCountryFlag.has_value());
    }
    if (engine::UiText* nickname = nicknameText.Get()) nickname->SetText(slotNickname);
}

// Only the label changes; the object keeps the name Init gave it.
void UIRankSlot::DecreaseRankByOne() {
    engine::UiText* rank = rankText.Get();
    if (!rank) return;
    const std::optional<int> n = ParseRank(rank->GetText());
    if (!n || *n == INT_MAX) return;
    rank->SetText(std::to_string(*n + 1));
}

}  // namespace VornGames
