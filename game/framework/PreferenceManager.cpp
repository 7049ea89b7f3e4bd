/*
 * Reads and writes the level counter straight through the preference store, with no cached copy,
 * and records the first live instance.
 */
#include "game/framework/PreferenceManager.h"

#include "engine/core/Engine.h"
#include "game/framework/LevelCount.h"

void PreferenceManager::Awake() {
    engine::Handle<PreferenceManager>& instance = VornGames::EngineInstance<PreferenceManager>::In(GetEngine());
    if (!instance) instance = engine::Handle<PreferenceManager>(this);
}

int PreferenceManager::CurrentLevel() const { return GetEngine().GetPrefs().GetInt(kCurrentLevelKey, 1); }

void PreferenceManager::SetCurrentLevel(int targetValue) { GetEngine().GetPrefs().SetInt(kCurrentLevelKey, targetValue); }

// With nothing stored, CurrentLevel() reads 1 and this stores 2.
void PreferenceManager::AdvanceCurrentLevel() { SetCurrentLevel(VornGames::NextCount(CurrentLevel())); }
