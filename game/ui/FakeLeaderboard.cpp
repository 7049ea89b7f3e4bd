#include "game/ui/FakeLeaderboard.h"

namespace VornGames {

engine::Routine FakeLeaderboard::StartFakeLeaderboardCO(int playerCurrentRank, int playerFinalRank) {
    // Init raises the row-created event, which the player's controller takes before its climb.
    if (UIRankSlotsManager* slots = slotsManager.Get()) slots->Init(playerCurrentRank);
    PlayerSlotController* player = playerSlotController.Get();
    if (!player) co_return;
    co_await player->StartPlacementAnimation(playerFinalRank);
}

}  // namespace VornGames
