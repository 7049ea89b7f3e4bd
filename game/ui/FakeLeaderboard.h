#pragma once
// The leaderboard animation of a level's end, the routine the level-finished
// sequence waits on: the rows are built around the old rank, then the player's
// row climbs to the new one.
//
//   co_await fakeLeaderboard->StartFakeLeaderboardCO(oldRank, newRank);
//
// The leaderboard screen (assets/templates/Leaderboard.json) holds it, inactive
// until the level's end; activate the screen first, then call this once.

#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "game/ui/PlayerSlotController.h"
#include "game/ui/UIRankSlotsManager.h"

namespace VornGames {

class FakeLeaderboard : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<FakeLeaderboard>& t) {
        t.Field("slotsManager", &FakeLeaderboard::slotsManager)
            .Field("playerSlotController", &FakeLeaderboard::playerSlotController);
    }

    // Builds the rows for `playerCurrentRank` (the old rank) at once, then plays
    // the climb to `playerFinalRank`; the routine ends when the climb has. It
    // runs on the leaderboard's own components, so it ends with them.
    [[nodiscard]] engine::Routine StartFakeLeaderboardCO(int playerCurrentRank, int playerFinalRank);

private:
    engine::Handle<UIRankSlotsManager> slotsManager;
    engine::Handle<PlayerSlotController> playerSlotController;
};

}  // namespace VornGames
