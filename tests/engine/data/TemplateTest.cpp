// Templates and data assets: loaded once per run and shared, never live,
// copied with references remapped, and refused when the name leaves the folder.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/DataLoader.h"
#include "tests/engine/data/TempAssets.h"
#include "tests/engine/data/TestTypes.h"

#include <gtest/gtest.h>

namespace datatest {
namespace {

using engine::Vec3;

// The folder member comes before the engine, so the engine is destroyed first, while its asset
// files still exist. Each test gets a new pair, which is why tests may delete or overwrite assets
// freely.
class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes(engine);
        // The test types are registered by now, and the loaders are pointed at this test's private
        // copy of the fixtures.
        engine::data::InstallLoaders(engine, assets.Folder());
        // The log is a static that outlives each test, so entries from an earlier test would
        // otherwise show up in this one.
        AwakeLog().clear();
    }
    // Turns the outcome into text so that one comparison covers both cases: the error message, or
    // "loaded" on success. An exception of another type passes through and fails the test.
    std::string LoadTemplateError(std::string_view name) {
        try {
            (void)engine.LoadTemplate(name);
        } catch (const engine::LoadError& e) {
            return e.what();
        }
        return "loaded";
    }

    // Lists the roots in scene order, which also shows the order of loading: a template that
    // another one refers to comes before it.
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (const GameObject* root : engine.GetTemplateScene().GetRootObjects()) names.push_back(root->GetName());
        return names;
    }

    TempAssets assets;
    engine::Engine engine;
};

// Deletes each file after its first load, so every later lookup can only succeed from memory.
// Addresses are compared, not contents, because an equal second copy would still be a mistake.
TEST_F(TemplateTest, LoadedOncePerRunAndShared) {
    GameObject& cup = engine.LoadTemplate("Cup");
    std::filesystem::remove(assets.Folder() / "templates" / "Cup.json");  // a second read would now fail
    EXPECT_EQ(&engine.LoadTemplate("Cup"), &cup);
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Dot", "Cup"}));  // Cup's palette names Dot

    auto palette = engine.LoadAsset<Palette>("Palette");
    std::filesystem::remove(assets.Folder() / "data" / "Palette.json");
    EXPECT_EQ(engine.LoadAsset<Palette>("Palette"), palette);
    // One OnEnable call after two lookups means the asset was set up a single time.
    EXPECT_EQ(palette->enables, 1);
    EXPECT_EQ(palette->GetName(), "Palette");
    // Loading the template's asset field loaded the same instance, and it survives scene loads.
    EXPECT_EQ(cup.GetComponent<Probe>()->palette, palette);
    // A scene change between lookups: with both files gone, a cache tied to the active scene would
    // fail on the next two lines.
    engine.LoadSceneNow(engine::SceneEntry{"empty", nullptr});
    EXPECT_EQ(engine.LoadAsset<Palette>("Palette"), palette);
    EXPECT_EQ(&engine.LoadTemplate("Cup"), &cup);
}

// Loading a template must not wake its components or make them visible to searches by type or by
// name.
TEST_F(TemplateTest, TemplatesAreNeverLive) {
    GameObject& cup = engine.LoadTemplate("Cup");
    EXPECT_TRUE(AwakeLog().empty());
    EXPECT_EQ(engine.FindObjectOfType<Probe>(true), nullptr);
    EXPECT_EQ(engine.Find("Cup"), nullptr);
    // Frames are run as well, because a hook that was only postponed would fire here rather than
    // during the load.
    engine.RunFrames(2);
    EXPECT_TRUE(AwakeLog().empty());
    EXPECT_TRUE(cup.IsTemplate());
}

// Makes two copies of one template, so a reference that leaks to the template or to the other copy
// shows up as a wrong address.
TEST_F(TemplateTest, InstantiatingCopiesAndRemapsReferencesInsideTheCopy) {
    GameObject& cup = engine.LoadTemplate("Cup");
    GameObject& a = engine.Instantiate(cup, Vec3{3, 4, 0}, engine::Quat::Identity());
    GameObject& b = engine.Instantiate(cup);
    for (GameObject* copy : {&a, &b}) {
        const Probe& probe = *copy->GetComponent<Probe>();
        GameObject& count = copy->GetTransform().Find("Count")->GetGameObject();
        EXPECT_FALSE(copy->IsTemplate());
        // The references cover each direction: root to child object, root to child component, root
        // to itself, and child back to root. The palette is an asset, not part of the copy, so
        // both copies share the one instance.
        EXPECT_EQ(probe.target.Get(), &count);
        EXPECT_EQ(probe.peer.Get(), count.GetComponent<Probe>());
        EXPECT_EQ(probe.prefab.Get(), copy);
        EXPECT_EQ(count.GetComponent<Probe>()->target.Get(), copy);
        EXPECT_EQ(probe.palette, engine.LoadAsset<Palette>("Palette"));
    }
    EXPECT_EQ(a.GetTransform().GetPosition(), (Vec3{3, 4, 0}));
    // Each copy wakes its root before its child. Four entries for two copies also show that
    // loading the template added none.
    EXPECT_EQ(AwakeLog(), (std::vector<std::string>{"Cup", "Cup/Count", "Cup", "Cup/Count"}));
    // The template still refers to itself.
    EXPECT_EQ(cup.GetComponent<Probe>()->target.Get(), &cup.GetTransform().Find("Count")->GetGameObject());
}

TEST_F(TemplateTest, NamesOutsideTheTemplateFolderAreRefused) {
    assets.Write("Escape.json", R"({"name": "Escape"})");  // assets/Escape.json, next to templates/
    // The names try parent steps, both kinds of slash, a hidden file, an absolute path and a drive
    // prefix. Since Escape.json really exists, its refusal comes from the check of the name and
    // not from a missing file.
    for (const char* name : {"../Escape", "..", ".", "", ".hidden", "a/b", "a\\b", "/etc/passwd", "C:x"}) {
        EXPECT_EQ(LoadTemplateError(name),
                  fmt::format("assets/templates: \"{}\" is not a template name (a plain file name in this folder)", name));
    }
    // A plain name passes that check and fails later, at the file itself, with a message that
    // gives the full path.
    EXPECT_EQ(LoadTemplateError("Nope"), "assets/templates/Nope.json: no such file");
    EXPECT_TRUE(engine.GetTemplateScene().Objects().empty());
}

TEST_F(TemplateTest, AFailedTemplateLeavesNothingAndIsNotCached) {
    // Cup loads fine first (Broken places it), then Broken fails on its last object.
    assets.Write("templates/Broken.json", R"({"children": [
        {"template": "Cup", "name": "Ok"},
        {"name": "Bad", "components": [{"type": "Probe", "count": "many"}]}]})");
    // The message leads from the file to the object path, then to the component and field, then to
    // the mismatch.
    EXPECT_EQ(LoadTemplateError("Broken"),
              "assets/templates/Broken.json: \"Broken/Bad\" field \"Probe.count\": expected a whole number, got a string");
    // Only the complete templates stay (Cup, and Dot named by Cup's palette), and Cup is cached.
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Dot", "Cup"}));
    const std::size_t live = engine.GetRegistry().LiveCount();
    EXPECT_EQ(live, 2u + 6u);  // Dot: object and transform; Cup: two objects, transforms and probes
    (void)engine.LoadTemplate("Cup");
    // The count stays at 8, so the second request for Cup built nothing: it was cached although
    // the template that pulled it in failed.
    EXPECT_EQ(engine.GetRegistry().LiveCount(), live);

    // The same name now loads from the new text, so the earlier failure was not remembered.
    assets.Write("templates/Broken.json", R"({"children": [{"name": "Fixed"}]})");
    EXPECT_EQ(LoadTemplateError("Broken"), "loaded");
}

TEST_F(TemplateTest, AFailedSceneLeavesNoObjects) {
    // The first two objects are valid and the third names a missing target, so the failure comes
    // when there is already something to undo.
    assets.Write("scenes/bad.json", R"({"objects": [
        {"name": "Fine", "components": [{"type": "Probe"}]},
        {"template": "Cup", "name": "Placed"},
        {"name": "Broken", "components": [{"type": "Probe", "target": "Nowhere"}]}]})");
    auto& loader = *engine.GetSubsystem<engine::data::DataLoader>();
    // The capture has to exist before the load, because a failed scene load reports through the
    // log instead of throwing.
    engine::LogCapture log;
    engine.LoadSceneNow(loader.SceneFile("scenes/bad.json"));
    EXPECT_TRUE(log.Contains(R"(assets/scenes/bad.json: "Broken" field "Probe.target": no object at path "Nowhere")"));
    EXPECT_TRUE(engine.GetActiveScene().Objects().empty());
    EXPECT_EQ(engine.FindObjectOfType<Probe>(true), nullptr);
    // No Awake ran for the valid objects either, so waking waits until the whole scene has loaded.
    // The frames below check that nothing was left queued.
    EXPECT_TRUE(AwakeLog().empty());
    engine.RunFrames(2);
    EXPECT_TRUE(AwakeLog().empty());
}

}  // namespace
}  // namespace datatest
