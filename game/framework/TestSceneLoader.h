#pragma once
// A loader for trying scenes out: it steps to the next build index, without
// wrapping. Past the last scene the engine refuses the index (logged) and the
// scene stays. It survives scene loads; copies in later scenes remove themselves.

#include "game/framework/PersistentSingleton.h"

class TestSceneLoader : public PersistentSingleton<TestSceneLoader> {
public:
    void LoadNextScene();
};
