#pragma once
// The level flow the game plays through: it opens the level stored under
// "Scene" on its first frame, restarts the level being played and advances to
// the next one, counting "LevelNumber". It survives scene loads (one per run);
// the copies every level holds remove themselves.
//
// Build indices: 0 logo, 1 loading, 2 the first level (played once), 3 and up
// the levels; past the last level the game wraps to 3.

#include "game/framework/PersistentSingleton.h"

#include <string_view>

namespace VornGames {

class LevelManager : public PersistentSingleton<LevelManager> {
public:
    static constexpr std::string_view kSceneKey = "Scene";
    static constexpr std::string_view kLevelNumberKey = "LevelNumber";
    static constexpr int kFirstLevelScene = 2;  // "Scene" when nothing is stored
    static constexpr int kWrapScene = 3;        // where the levels start again

    // Kills every tween (without completing it) and loads the active scene again.
    void RestartLevel();
    // Kills every tween, stores the next level's build index under "Scene" and
    // "LevelNumber" + 1, and loads that level at the end of the frame.
    void LoadNextLevel();

    // The build index that follows `active` in a build of `sceneCount` scenes.
    [[nodiscard]] static int NextLevelIndex(int active, int sceneCount);

protected:
    void Start() override;
};

}  // namespace VornGames
