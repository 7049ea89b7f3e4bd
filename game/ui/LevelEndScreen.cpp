/*
 * Turns the GameManager's level-finishing event into one routine that runs the end of the level
 * from rank to climb. Start looks up the collaborators and subscribes; the event handler starts
 * the routine and gives its handle to the GameManager. Ranks pass through as a pair, the old one
 * read before the calculation and the new one after it, and the leaderboard animates between them.
 */
#include "game/ui/LevelEndScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/framework/GameManager.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"
#include "game/ui/FakeLeaderboard.h"
#include "game/ui/FakeLeaderboardStarsFiller.h"
#include "game/ui/PlayerNicknameSetter.h"
#include "game/ui/RankCalculator.h"

namespace VornGames {

// On the first frame every Awake has run: the level's GameManager is the live one.
void LevelEndScreen::Start() {
    engine::Engine& engine = GetEngine();
    rankCalculator = engine.FindObjectOfType<RankCalculator>();
    fakeLeaderboard = engine.FindObjectOfType<FakeLeaderboard>(true);
    levelCompletionSuccessManager = engine.FindObjectOfType<LevelCompletionSuccessManager>();
    if (auto manager = GameManager::Instance(engine))
        Listen(manager->OnLevelFinishing(), this, &LevelEndScreen::GameManager_OnLevelFinishing);
}

// The highest star is tested first, so a level with both flags set gives 3; a missing manager
// gives 1.
int LevelEndScreen::EarnedStars() const {
    const LevelCompletionSuccessManager* stars = levelCompletionSuccessManager.Get();
    if (stars && stars->isThirdStarEarned) return 3;
    if (stars && stars->isSecondStarEarned) return 2;
    return 1;
}

void LevelEndScreen::GameManager_OnLevelFinishing() {
    const engine::RoutineHandle shown = StartRoutine(ShowLeaderboard());
    // The routine has to be started first, since its handle is what the next level is held for.
    if (auto manager = GameManager::Instance(GetEngine())) manager->HoldNextLevelFor(shown);
}

// The new rank is stored before anything shows, so leaving during the animation keeps it.
engine::Routine LevelEndScreen::ShowLeaderboard() {
    engine::Engine& engine = GetEngine();
    // Read before CalculateNewRank changes it; without a calculator both ranks stay 1.
    const int oldRank = rankCalculator ? rankCalculator->CurrentRank() : 1;
    int newRank = oldRank;
    if (rankCalculator) {
        rankCalculator->CalculateNewRank(EarnedStars());
        newRank = rankCalculator->CurrentRank();
    } else {
        engine::log::Errorf("LevelEndScreen on {}: the level has no RankCalculator", GetGameObject().GetPath());
    }
    if (!fakeLeaderboard) {
        engine::log::Errorf("LevelEndScreen on {}: the level has no FakeLeaderboard", GetGameObject().GetPath());
        co_return;
    }
    fakeLeaderboard->GetGameObject().SetActive(true);
    // A first-time player names themselves over the leaderboard before it climbs.
    while (PlayerNicknameSetter::AnyAsking(engine)) co_await engine::NextFrame{};
    if (auto* filler = engine.FindObjectOfType<FakeLeaderboardStarsFiller>(true)) filler->FillFakeLeaderboardCanvasStars();
    // Checked again because frames may have passed in the wait above and the handle can have
    // emptied.
    if (fakeLeaderboard) co_await fakeLeaderboard->StartFakeLeaderboardCO(oldRank, newRank);
}

}  // namespace VornGames
