#include "game/save/LevelProgress.h"

#include "engine/core/Engine.h"
#include "engine/core/PreferenceStore.h"
#include "game/framework/LevelManager.h"
#include "game/gameplay/LevelCompletionSuccessManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace VornGames {

std::string LevelProgress::BestStarsKey(int buildIndex) { return fmt::format("BestStars_{:03}", buildIndex); }

int LevelProgress::BestStars(const engine::PreferenceStore& prefs, int buildIndex) {
    return std::clamp(prefs.GetInt(BestStarsKey(buildIndex), 0), 0, 3);
}

int LevelProgress::FurthestLevel(const engine::PreferenceStore& prefs) {
    return std::max(prefs.GetInt(kFurthestLevelKey, LevelManager::kFirstLevelScene), LevelManager::kFirstLevelScene);
}

void LevelProgress::Awake() { judge = GetEngine().FindObjectOfType<LevelCompletionSuccessManager>(); }

void LevelProgress::OnEnable() {
    if (auto* j = judge.Get()) Listen(j->OnStarEarned(), this, &LevelProgress::LevelCompletionSuccessManager_OnStarEarned);
}

// A level the start-up only passes through (the level flow sends the player on
// to the stored one in the same frame) is not counted as reached.
void LevelProgress::Start() {
    engine::Engine& engine = GetEngine();
    if (engine.IsSceneLoadPending()) return;
    const int active = engine.ActiveBuildIndex();
    if (active > FurthestLevel(engine.GetPrefs())) engine.GetPrefs().SetInt(kFurthestLevelKey, active);
}

// Stars come lowest first, so the judge's count is the level's stars so far.
void LevelProgress::LevelCompletionSuccessManager_OnStarEarned(int /*star*/) {
    engine::Engine& engine = GetEngine();
    const LevelCompletionSuccessManager* j = judge.Get();
    if (!j) return;
    const int active = engine.ActiveBuildIndex();
    if (j->StarsEarned() > BestStars(engine.GetPrefs(), active))
        engine.GetPrefs().SetInt(BestStarsKey(active), j->StarsEarned());
}

}  // namespace VornGames
