#pragma once
// The levels after the tutorial, grouped in worlds of 20 by build index: world 1
// is build indices 3-22, world 2 23-42, world 3 43-62, and so on; the last world
// holds whatever levels the build has left (a partial world). The tutorial
// (build index 2) is in no world.
//
// The rule that opens a world: world 1 is always open; any later world opens
// once the world before it has at least one star on most of its levels, that
// is on more than half of them (11 of 20; 5 of a partial world of 8).
//
// In an open world a level can be chosen once it has been reached (the level
// flow's furthest level) or when it is the world's first level, so a world that
// opens lets the player start it at once.

namespace engine {
class PreferenceStore;
}

namespace VornGames {

struct LevelWorld {
    int index = 0;  // 0 for world 1
    int first = 0;  // build index of its first level
    int last = 0;   // build index of its last level, included
    [[nodiscard]] int Levels() const { return last - first + 1; }
    [[nodiscard]] bool Holds(int buildIndex) const { return buildIndex >= first && buildIndex <= last; }
};

class LevelWorlds {
public:
    static constexpr int kFirstLevel = 3;  // build index of world 1's first level
    static constexpr int kLevelsPerWorld = 20;

    // The worlds of a build of `sceneCount` scenes (0 when it has no level after the tutorial).
    [[nodiscard]] static int Count(int sceneCount);
    // World `index` (0-based, below Count) of that build.
    [[nodiscard]] static LevelWorld World(int index, int sceneCount);
    // The world holding `buildIndex`, or -1 for the tutorial and the scenes before it.
    [[nodiscard]] static int WorldOf(int buildIndex);

    // The level's number as the level select shows it: build index 3 is level 1.
    [[nodiscard]] static int LevelNumber(int buildIndex) { return buildIndex - kFirstLevel + 1; }

    // Best stars summed over the world's levels, and the most it can hold (3 a level).
    [[nodiscard]] static int StarsEarned(const engine::PreferenceStore& prefs, const LevelWorld& world);
    [[nodiscard]] static int StarsAvailable(const LevelWorld& world) { return 3 * world.Levels(); }
    // The world's levels with at least one star.
    [[nodiscard]] static int LevelsWithStars(const engine::PreferenceStore& prefs, const LevelWorld& world);
    // Levels of `world` that need a star before the next world opens: more than half.
    [[nodiscard]] static int LevelsToOpenNext(const LevelWorld& world) { return world.Levels() / 2 + 1; }

    [[nodiscard]] static bool IsOpen(const engine::PreferenceStore& prefs, int index, int sceneCount);
    // Whether the level at `buildIndex` may be chosen (its world open, and reached or the world's first).
    [[nodiscard]] static bool CanChoose(const engine::PreferenceStore& prefs, int buildIndex, int sceneCount);
};

}  // namespace VornGames
