// The loader refuses a scene past its size limits in one line, and loads one at them.

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "engine/data/SceneSize.h"
#include "engine/data/ScratchScene.h"
#include "tests/engine/data/TempAssets.h"
#include "tests/engine/data/TestTypes.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace datatest {
namespace {

using engine::data::SceneLimits;

// Stand-ins registered under the physics' names: the limits go by those names.
struct FakeBody : engine::Component {};
// Registered on its own in some cases, since a collider without a rigid body counts toward the
// body limit but not toward the pile limit.
struct FakeCollider : engine::Component {};

// `count` objects named B0, B1, ... each holding `components`, placed by `at`.
std::string Scene(int count, const std::string& components, const std::function<std::pair<float, float>(int)>& at) {
    // Builds the JSON by hand. Doubled braces are literal ones in the format string, and the comma
    // goes before every object but the first. An empty `components` gives an empty list, which
    // lets a case reach the object limit without meeting the lower body limit.
    std::string text = R"({"objects": [)";
    for (int i = 0; i < count; ++i) {
        const auto [x, y] = at(i);
        text += fmt::format(R"({}{{"name": "B{}", "position": [{}, {}], "components": [{}]}})", i ? ", " : "", i, x, y, components);
    }
    return text + "]}";
}

// One ball a cell, far apart: only the counts matter.
std::pair<float, float> Spread(int i) { return {static_cast<float>(i % 100), static_cast<float>(i / 100)}; }

// Returns the error's text, or "loaded" on success, so accepted and refused scenes are compared
// the same way. The two fake types must be registered before the scene is built, because its
// components name them.
std::string Load(const std::string& text) {
    TempAssets assets;
    assets.Write("scenes/big.json", text);
    engine::Engine engine;
    RegisterTestTypes(engine);
    engine.GetTypes().RegisterComponent<FakeBody>("Rigidbody2D");
    engine.GetTypes().RegisterComponent<FakeCollider>("CircleCollider2D");
    auto& loader = engine::data::InstallLoaders(engine, assets.Folder());
    engine::data::ScratchScene scene(engine, "big");
    try {
        loader.BuildScene(scene.Get(), "scenes/big.json");
    } catch (const engine::LoadError& e) {
        return e.what();
    }
    return "loaded";
}

TEST(SceneSize, AtTheLimitsALevelLoadsOnePastThemItIsRefusedInOneLine) {
    // A ball has two components but counts as one body: kMaxBodies balls still load.
    const std::string ball = R"({"type": "Rigidbody2D"}, {"type": "CircleCollider2D"})";
    const std::string wall = R"({"type": "CircleCollider2D"})";
    // Spread puts objects a whole unit apart, so no two share a 0.5-unit square. This one puts
    // them all in the same square to trip the pile limit alone.
    const auto column = [](int) { return std::pair{0.1f, 0.1f}; };  // every one on the same spot
    const struct {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"bodies at the limit", Scene(SceneLimits::kMaxBodies, ball, Spread), "loaded"},
        {"one body past it", Scene(SceneLimits::kMaxBodies + 1, wall, Spread),
         fmt::format("assets/scenes/big.json: \"B{}\" one body too many: a scene may hold at most 5000 (objects with "
                     "a 2D rigid body or collider)",
                     SceneLimits::kMaxBodies)},
        {"objects at the limit", Scene(SceneLimits::kMaxObjects, "", Spread), "loaded"},
        {"one object past it", Scene(SceneLimits::kMaxObjects + 1, "", Spread),
         "assets/scenes/big.json: 20001 objects: a scene may hold at most 20000"},
        {"a pile at the limit", Scene(SceneLimits::kMaxBodiesInCell, ball, column), "loaded"},
        {"a pile one past it", Scene(SceneLimits::kMaxBodiesInCell + 1, ball, column),
         "assets/scenes/big.json: \"B8\" more than 8 rigid bodies start within one 0.5-unit square here; a heap of "
         "overlapping bodies stalls the physics, so spread them out"},
        {"static colliders may overlap", Scene(40, wall, column), "loaded"},
    };
    // Names start at B0, so the first object past a limit carries the limit as its number: nine
    // piled balls against a limit of 8 are reported at "B8". The messages spell out 5000, 20000
    // and 8 as text, so changing a limit means changing these expectations too.
    for (const auto& c : cases) EXPECT_EQ(Load(c.text), c.message) << c.what;
}

}  // namespace
}  // namespace datatest
