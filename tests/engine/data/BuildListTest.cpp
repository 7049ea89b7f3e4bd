// The build's scene lists, the demo lookup and the scene check.

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "tests/engine/data/TempAssets.h"
#include "tests/engine/data/TestTypes.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

// Keeps the order in which the scene lists its roots, so callers compare order as well as names.
std::vector<std::string> RootNames(const engine::Scene& scene) {
    std::vector<std::string> names;
    for (const GameObject* root : scene.GetRootObjects()) names.push_back(root->GetName());
    return names;
}

TEST(BuildList, ScenesInBuildOrderAndDemosByName) {
    engine::Engine engine;
    // A component type that is not registered is a load error, so the test types go in before any
    // scene is built.
    RegisterTestTypes(engine);
    // This call already reads the lists and fills the build list, which is why the count and names
    // are known before any scene is loaded.
    auto& loader = engine::data::InstallLoaders(engine, FixtureAssets());
    ASSERT_EQ(engine.SceneCount(), 2);
    EXPECT_EQ(engine.SceneName(0), "first");
    EXPECT_EQ(engine.SceneName(1), "full");
    ASSERT_TRUE(engine.LoadSceneNow(0));
    EXPECT_EQ(RootNames(engine.GetActiveScene()), (std::vector<std::string>{"Camera", "Cup"}));
    EXPECT_EQ(engine.ActiveBuildIndex(), 0);

    auto demo = loader.Demo("core");
    ASSERT_TRUE(demo);
    // A demo is loaded from its own entry, not through a build index, so it need not be in the
    // build list.
    engine.LoadSceneNow(*demo);
    // The scene is named after its file, not after the demo's key.
    EXPECT_EQ(engine.GetActiveScene().GetName(), "first");
    // An unknown demo name gives an empty result, not an exception.
    EXPECT_FALSE(loader.Demo("physics"));
    EXPECT_EQ(loader.Layers().NameToLayer("Ball"), 11);
}

TEST(BuildList, TheShippedListsLayersAndTemplateRead) {
    engine::Engine engine;
    auto& loader = engine::data::InstallLoaders(engine, BRIMFUL_ASSETS_DIR);
    // A lower bound, so that adding levels to the shipped list does not break the test. Just the
    // first two places are fixed.
    EXPECT_GE(engine.SceneCount(), 3);
    EXPECT_EQ(engine.SceneName(0), "logo");
    EXPECT_EQ(engine.SceneName(1), "loading");
    // Pins that the layer names exist, not which numbers they have.
    EXPECT_GE(loader.Layers().NameToLayer("Draggable"), 0);
    EXPECT_GE(loader.Layers().NameToLayer("Draw Layer"), 0);
    EXPECT_GE(loader.Layers().NameToLayer("Block Raycast"), 0);
    EXPECT_NE(engine.LoadTemplate("Marker").GetTransform().Find("Dot"), nullptr);
}

// One broken file: its name, its new contents, and the whole message expected from loading it.
struct BadList {
    const char* file;
    const char* text;
    const char* message;
};

TEST(BuildList, BadListsAreOneLineAndChangeNothing) {
    // Messages are compared in full, with file, field and reason, so a change of wording must be
    // made here too. In the last case the text is 11 characters long, so the parser meets the end
    // of input at column 12.
    const BadList cases[] = {
        {"build.json", R"({"scenes": "scenes/first.json"})", R"(assets/build.json: expected {"scenes": [scene paths]})"},
        {"build.json", R"({"scenes": [], "extra": 1})", R"(assets/build.json: expected {"scenes": [scene paths]})"},
        {"build.json", R"({"scenes": ["../first.json"]})",
         R"(assets/build.json: field "scenes[0]": "../first.json" is not a relative path inside assets)"},
        {"build.json", R"({"scenes": [3]})",
         R"(assets/build.json: field "scenes[0]": expected a scene path such as "scenes/level_002.json")"},
        {"demos.json", R"({"demos": {"x": "/etc/passwd"}})",
         R"(assets/demos.json: field "demos.x": "/etc/passwd" is not a relative path inside assets)"},
        {"layers.json", R"({"layers": {"32": "Far"}})", R"(assets/layers.json: field "layers": "32" is not a layer number 0..31)"},
        {"layers.json", R"({"layers": {"3": 3}})", R"(assets/layers.json: field "layers.3": expected a layer name)"},
        {"layers.json", R"([1, 2])", R"(assets/layers.json: field "layers": expected {"0": "Default", ...} or a list of up to 32 layer names)"},
        {"layers.json", R"({"layers": {"x": "Deep"}})", R"(assets/layers.json: field "layers": "x" is not a layer number 0..31)"},
        {"layers.json", R"({"layers": {"3": ""}})", R"(assets/layers.json: field "layers.3": expected a layer name)"},
        {"layers.json", R"({"layers": {"3": "A", "4": "A"}})", R"(assets/layers.json: field "layers.4": the name "A" is used twice)"},
        {"layers.json", R"({"layers": {"3": "A"}, "ignoredCollisions": [["A", "B"]]})",
         R"(assets/layers.json: field "ignoredCollisions[0]": no layer is named "B")"},
        {"layers.json", R"({"layers": {"3": "A"}, "ignoredCollisions": [["A"]]})",
         R"(assets/layers.json: field "ignoredCollisions[0]": ["A"] is not a [layer, layer] pair)"},
        {"layers.json", R"({"layers": {"3": "A"}, "ignoredCollisions": {"A": "A"}})",
         R"(assets/layers.json: field "ignoredCollisions": expected a list of [layer, layer] pairs)"},
        {"layers.json", "{\"layers\": ", "assets/layers.json: parse error at line 1, column 12: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal"},
    };
    for (const BadList& bad : cases) {
        // A new folder and a new engine for each case, so that one broken file cannot affect the
        // next.
        TempAssets assets;
        assets.Write(bad.file, bad.text);
        engine::Engine engine;
        // Stays as it is when nothing is thrown, so a list that was wrongly accepted fails the
        // comparison with a telling value.
        std::string message = "installed";
        try {
            engine::data::InstallLoaders(engine, assets.Folder());
        } catch (const engine::LoadError& e) {
            message = e.what();
        }
        EXPECT_EQ(message, bad.message) << bad.file << " " << bad.text;
        // Holds for a bad demo or layer file too, although the build file is then good: no scenes
        // reach the engine unless all the lists were read.
        EXPECT_EQ(engine.SceneCount(), 0) << bad.text;
    }
}

TEST(SceneCheck, ReportsEveryBadFileWithoutRunningHooks) {
    TempAssets assets;
    // The build names four scenes and the demos two, but scenes/first.json is in both, which
    // leaves five to check. The missing file counts as one of them.
    assets.Write({
        {"build.json", R"({"scenes": ["scenes/first.json", "scenes/full.json", "scenes/bad.json", "scenes/gone.json"]})"},
        {"demos.json", R"({"demos": {"core": "scenes/first.json", "odd": "scenes/demo_bad.json"}})"},
        {"scenes/bad.json", R"({"objects": [{"name": "A", "components": [{"type": "Lamp"}]}]})"},
        {"scenes/demo_bad.json", R"({"objects": [{"name": "A", "layer": "Sky"}]})"},
        {"templates/Broken.json", R"({"tag": 3})"},
    });
    engine::Engine engine;
    RegisterTestTypes(engine);
    // The log is shared by the tests in this program, so lines from an earlier one must go first.
    AwakeLog().clear();
    auto& loader = engine::data::InstallLoaders(engine, assets.Folder());
    // The check supplies a field and a message; the loader puts the file and the object's name in
    // front, as the expected warning shows.
    loader.AddObjectCheck([](const GameObject& object, const engine::data::CheckWarn& warn) {
        if (object.CompareTag("Player")) warn("tag", "players do not belong in levels");
    });

    const engine::data::CheckReport report = loader.CheckScenes();
    // Errors come in a fixed order: the build's scenes as listed, then scenes that just the demos
    // name, then templates. One bad file does not stop the check of those after it.
    EXPECT_EQ(report.errors, (std::vector<std::string>{
                                 R"(assets/scenes/bad.json: "A" field "components[0].type": unknown component type "Lamp")",
                                 "assets/scenes/gone.json: no such file",
                                 R"(assets/scenes/demo_bad.json: "A" field "layer": unknown layer "Sky")",
                                 R"(assets/templates/Broken.json: "Broken" field "tag": expected a string, got a whole number)",
                             }));
    EXPECT_EQ(report.ErrorCount(), 4);
    EXPECT_EQ(report.warnings,
              (std::vector<std::string>{R"(assets/scenes/full.json: "Group" field "tag": players do not belong in levels)"}));
    EXPECT_EQ(report.filesChecked, 5 + 4);  // five distinct scenes, four templates

    // Nothing ran and nothing stayed but the good templates.
    EXPECT_TRUE(AwakeLog().empty());
    // The checked scenes were really built, or their objects could not have been passed to the
    // object check, but they are discarded afterwards.
    EXPECT_TRUE(engine.GetActiveScene().Objects().empty());
    EXPECT_EQ(engine.FindObjectOfType<Probe>(true), nullptr);
    // The broken template leaves no root behind, while the three good ones stay loaded.
    EXPECT_EQ(RootNames(engine.GetTemplateScene()), (std::vector<std::string>{"Dot", "Cup", "Holder"}));
}

TEST(SceneCheck, ABrokenBuildFileIsAnErrorNotAThrow) {
    TempAssets assets;
    assets.Write("build.json", "[]");
    engine::Engine engine;
    // This free function installs the loaders itself, so a list that would make InstallLoaders
    // throw becomes an entry in the report.
    const engine::data::CheckReport report = engine::data::CheckScenes(engine, assets.Folder());
    EXPECT_EQ(report.errors, (std::vector<std::string>{R"(assets/build.json: expected {"scenes": [scene paths]})"}));

    std::filesystem::remove(assets.Folder() / "build.json");
    // The same engine is used again, so the failed attempt before must not have left anything that
    // changes this result.
    EXPECT_EQ(engine::data::CheckScenes(engine, assets.Folder()).errors.front(), "assets/build.json: no such file");
}

}  // namespace
}  // namespace datatest
