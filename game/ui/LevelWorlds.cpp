/*
 * Derives worlds from build indices by arithmetic alone and reads progress through LevelProgress
 * on each call, so nothing is cached. CanChoose builds on IsOpen, which counts the starred levels
 * of the world before.
 */
#include "game/ui/LevelWorlds.h"

#include "game/save/LevelProgress.h"

#include <algorithm>

namespace VornGames {

int LevelWorlds::Count(int sceneCount) {
    const int levels = sceneCount - kFirstLevel;
    // Rounds up so a partial world counts: 50 scenes leave 47 levels, and (47 + 19) / 20 gives 3.
    return levels <= 0 ? 0 : (levels + kLevelsPerWorld - 1) / kLevelsPerWorld;
}

LevelWorld LevelWorlds::World(int index, int sceneCount) {
    LevelWorld w;
    w.index = index;
    w.first = kFirstLevel + index * kLevelsPerWorld;
    // With 50 scenes, world index 2 starts at 43 and ends at min(63, 50) - 1 = 49.
    w.last = std::min(w.first + kLevelsPerWorld, sceneCount) - 1;
    return w;
}

int LevelWorlds::WorldOf(int buildIndex) {
    return buildIndex < kFirstLevel ? -1 : (buildIndex - kFirstLevel) / kLevelsPerWorld;
}

int LevelWorlds::StarsEarned(const engine::PreferenceStore& prefs, const LevelWorld& world) {
    int stars = 0;
    for (int b = world.first; b <= world.last; ++b) stars += LevelProgress::BestStars(prefs, b);
    return stars;
}

int LevelWorlds::LevelsWithStars(const engine::PreferenceStore& prefs, const LevelWorld& world) {
    int levels = 0;
    for (int b = world.first; b <= world.last; ++b) levels += LevelProgress::BestStars(prefs, b) > 0 ? 1 : 0;
    return levels;
}

bool LevelWorlds::IsOpen(const engine::PreferenceStore& prefs, int index, int sceneCount) {
    if (index <= 0) return true;
    const LevelWorld before = World(index - 1, sceneCount);
    // That 7-level world would need 7 / 2 + 1 = 4 starred levels.
    return LevelsWithStars(prefs, before) >= LevelsToOpenNext(before);
}

bool LevelWorlds::CanChoose(const engine::PreferenceStore& prefs, int buildIndex, int sceneCount) {
    const int index = WorldOf(buildIndex);
    if (index < 0 || buildIndex >= sceneCount || !IsOpen(prefs, index, sceneCount)) return false;
    return buildIndex <= LevelProgress::FurthestLevel(prefs) || (index > 0 && buildIndex == World(index, sceneCount).first);
}

}  // namespace VornGames
