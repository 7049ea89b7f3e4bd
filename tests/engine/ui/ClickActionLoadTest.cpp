// A button's click actions in a scene file are checked when the file loads:
// a method that no component of the target declares is a load error, and the
// scene check reports it, instead of a silent button in the running level.

#include "engine/core/Engine.h"
#include "engine/data/DataLoader.h"
#include "engine/data/ScratchScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/data/TempAssets.h"

#include <gtest/gtest.h>

namespace {

// The target of the clicks. It offers two actions, so that a wrong name can be close to one of
// them or close to neither.
class Door : public engine::Component {
public:
    // The error messages list the actions in this order, and the expected texts below depend on
    // it.
    static void Reflect(engine::TypeBuilder<Door>& t) { t.Action("Open", &Door::Open).Action("Close", &Door::Close); }
    void Open() { ++opened; }
    void Close() {}
    int opened = 0;
};

// Declares no action. On "Bare" it gives a target that has a component but nothing to call; on
// "Door" it shows that one component without actions does not make the lookup fail.
class Lamp : public engine::Component {};

// A scene with a button whose click calls `method` on the object `target`.
std::string ButtonScene(const std::string& target, const std::string& method) {
    // The button has two click entries, and the first is always valid. An error can therefore only
    // come from the second, which also shows that checking goes on past the first entry. Both
    // arguments are pasted into the JSON as they are, so they must not contain quotes or
    // backslashes.
    return R"({"objects": [
        {"name": "Door", "components": [{"type": "Door"}, {"type": "Lamp"}]},
        {"name": "Bare", "components": [{"type": "Lamp"}]},
        {"name": "Panel", "children": [{"name": "Knob", "components": [{"type": "Button",
            "onClick": [{"target": "Door", "method": "Close"}, {"target": ")" + target + R"(", "method": ")" + method + R"("}]}]}]}
    ]})";
}

// Holds an engine with the UI and the two test components registered, and an asset folder that the
// tests fill. LoadError writes a scene, installs the loaders and turns a failed load into a string
// the tests can compare.
class ClickActions : public ::testing::Test {
protected:
    // The component types have to be registered before a scene is read, because the file refers to
    // them by name.
    ClickActions() {
        engine.AddSubsystem<engine::Ui>(engine);
        engine::RegisterUiTypes(engine.GetTypes());
        engine.GetTypes().RegisterComponent<Door>("Door");
        engine.GetTypes().RegisterComponent<Lamp>("Lamp");
    }
    // The load error of scenes/buttons.json, or "" when it loads.
    std::string LoadError(const std::string& text) {
        assets.Write("scenes/buttons.json", text);
        // Kept in the member because the first test loads the same file again through this loader
        // after LoadError has returned.
        loader = &engine::data::InstallLoaders(engine, assets.Folder());
        // A scene for trying out the load. Nothing is left to click in it afterwards, so the click
        // test loads the file a second time with LoadSceneNow.
        engine::data::ScratchScene scene(engine, "buttons");
        try {
            loader->BuildScene(scene.Get(), "scenes/buttons.json");
        } catch (const engine::LoadError& e) {
            return e.what();
        }
        return {};
    }

    datatest::TempAssets assets;
    // Has the same name as the namespace. In front of :: the language looks only for namespaces
    // and types, so engine::Button still means the namespace inside this class.
    engine::Engine engine;
    engine::data::DataLoader* loader = nullptr;
};

TEST_F(ClickActions, AnActionTheTargetDeclaresLoadsAndRunsOnClick) {
    // Must come before the next line: this call writes the file and sets `loader`.
    EXPECT_EQ(LoadError(ButtonScene("Door", "Open")), "");
    ASSERT_TRUE(engine.LoadSceneNow(loader->SceneFile("scenes/buttons.json")));
    engine::Button* button = engine.Find("Panel/Knob")->GetComponent<engine::Button>();
    // Runs both entries of the click. Close changes nothing and Open counts once, hence 1.
    button->onClick.Invoke(*button, "onClick");
    EXPECT_EQ(engine.Find("Door")->GetComponent<Door>()->opened, 1);
}

TEST_F(ClickActions, AMissingActionIsOneLineNamingTheButtonAndWhatExists) {
    // A near miss gets a suggestion, a name unlike the others gets just the list, and a target
    // without actions gets a sentence of its own. The whole text is compared, so a change of
    // wording in the loader must be repeated here.
    const struct {
        std::string target, method, message;
    } cases[] = {
        {"Door", "Opne",
         R"(assets/scenes/buttons.json: "Panel/Knob" field "Button.onClick": no component of "Door" has the click action "Opne"; did you mean "Open"? (actions: Open, Close))"},
        {"Door", "Lock",
         R"(assets/scenes/buttons.json: "Panel/Knob" field "Button.onClick": no component of "Door" has the click action "Lock" (actions: Open, Close))"},
        {"Bare", "Open",
         R"(assets/scenes/buttons.json: "Panel/Knob" field "Button.onClick": no component of "Bare" has a click action ("Open" was asked for))"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadError(ButtonScene(c.target, c.method)), c.message) << c.method;
}

TEST_F(ClickActions, TheSceneCheckReportsAMissingActionAsAnError) {
    // Names the scenes to check. This test does not go through LoadError, so it writes both files
    // itself.
    assets.Write("build.json", R"({"scenes": ["scenes/buttons.json"]})");
    assets.Write("scenes/buttons.json", ButtonScene("Door", "Opne"));
    const engine::data::CheckReport report = engine::data::CheckScenes(engine, assets.Folder());
    std::vector<std::string> errors;  // the fixture's templates need types this test does not register
    std::copy_if(report.errors.begin(), report.errors.end(), std::back_inserter(errors),
                 [](const std::string& line) { return line.starts_with("assets/scenes/"); });
    // Exactly one: the valid Close entry of the same button must not be reported.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Panel/Knob\" field \"Button.onClick\": no component of \"Door\" has the click action \"Opne\""),
              std::string::npos)
        << errors[0];
}

}  // namespace
