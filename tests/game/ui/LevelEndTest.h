#pragma once
// A level's end played through fixture scenes: a build of empty logo and
// loading scenes and copies of a level fixture, so the level manager's indices
// and wraps work as in the game. Taps reach the canvas buttons as a finger's would.

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {

class LevelEnd : public testing::Test {
protected:
    gametest::GameHarness game;
    engine::Engine& e = game.Engine();

    // Build: 0 and 1 empty, then `levels` copies of the level fixture; starts at `start`.
    void StartLevel(const std::string& levelFixture, int levels = 3, int start = 2) {
        auto& loader = *e.GetSubsystem<engine::data::DataLoader>();
        std::vector<engine::SceneEntry> build;
        for (int i = 0; i < 2; ++i) build.push_back(loader.SceneFileOutside(Fixture("empty.json")));
        for (int i = 0; i < levels; ++i) build.push_back(loader.SceneFileOutside(Fixture(levelFixture)));
        e.SetBuildList(std::move(build));
        e.GetPrefs().SetInt("Scene", start);
        ASSERT_TRUE(e.LoadSceneNow(start));
        game.RunFrames(2);  // first frames: buttons wired, the rank loaded
    }

    // A one-finger tap at a screen point, down in the next frame and up in the one after.
    void Tap(float x, float y) {
        game.Play(fmt::format(R"({{"frames": [
            {{"frame": 0, "touches": [{{"id": 0, "phase": "Began", "x": {0}, "y": {1}}}]}},
            {{"frame": 1, "touches": [{{"id": 0, "phase": "Ended", "x": {0}, "y": {1}}}]}}]}})", x, y));
        game.RunFrames(2);
    }

    template <class T>
    T& The() {
        T* found = e.FindObjectOfType<T>(true);
        if (!found) throw std::runtime_error("the scene has no such component");
        return *found;
    }
    engine::GameObject& Object(const std::string& path) {
        for (engine::GameObject* root : e.GetActiveScene().GetRootObjects()) {
            if (path == root->GetName()) return *root;
            if (path.rfind(root->GetName() + "/", 0) == 0) {
                if (engine::Transform* t = root->GetTransform().Find(path.substr(root->GetName().size() + 1))) {
                    return t->GetGameObject();
                }
            }
        }
        throw std::runtime_error("no object " + path);
    }

    static std::filesystem::path Fixture(const std::string& name) {
        return gametest::FixturePath("game/ui/fixtures/" + name);
    }
};

}  // namespace uitest
