#pragma once
// Small level scenes for the gameplay tests: a camera, a pool that keeps the
// water-boil effect, and the objects a test lists (JSON text in the scene-file
// format, templates and overrides included), loaded through the real loader.

#include "tests/support/GameHarness.h"

#include "engine/core/Engine.h"
#include "game/gameplay/Ball2D.h"

#include <fstream>
#include <string>

namespace gametest {

// A scene file of `objects` (comma-separated JSON objects) under the test's temp folder.
inline std::filesystem::path WriteScene(GameHarness& game, const std::string& objects) {
    const auto file = game.DataFolder() / "scene.json";
    std::ofstream out(file);
    out << R"({"name": "gameplay", "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "ObjectPool", "components": [{"type": "ObjectPoolByTemplate",
        "startupPools": [{"size": 2, "template": {"template": "WaterBoil"}}]}]})";
    if (!objects.empty()) out << ",\n" << objects;
    out << "]}";
    return file;
}

inline bool LoadScene(GameHarness& game, const std::string& objects) { return game.Load(WriteScene(game, objects)); }

// A ball template placed at (x, y), with its liquid and boil chance overridden.
inline std::string BallAt(const std::string& name, const std::string& liquid, float x, float y, float chance = 1.0f) {
    return fmt::format(R"({{"template": "WaterBall", "name": "{}", "position": [{}, {}],
        "overrides": {{"": {{"Ball2D": {{"LiquidType": "{}", "chanceToPlayWaterBoilPs": {}}}}}}}}})",
                       name, x, y, liquid, chance);
}

// A static floor of boxes at height y.
inline std::string FloorAt(float y, float width = 12.0f) {
    return fmt::format(R"({{"name": "Floor", "position": [0, {}], "components": [{{"type": "BoxCollider2D", "size": [{}, 0.4]}}]}})",
                       y, width);
}

inline VornGames::Ball2D* BallNamed(GameHarness& game, const std::string& name) {
    engine::GameObject* o = game.Engine().Find(name);
    return o ? o->GetComponent<VornGames::Ball2D>() : nullptr;
}

}  // namespace gametest
