// The saves demo as a player meets it: the level shown on screen goes up by 5 a tap and
// is still there when the game is started again.

#include "engine/data/DataLoader.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedTouchSource.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/TextLabel.h"
#include "game/demos/DemoTypes.h"
#include "game/save/Resource.h"
#include "tests/game/save/SaveFixture.h"

namespace {

using brimtest::SaveFolder;
using engine::TouchEvent;
using engine::TouchPhase;

// Serves both as the name the asset is loaded by and as the plain text that is encrypted into the
// name of its save file.
const std::string DemoLevel = "SavesDemoLevel";

// Each run shares the fixture's save folder but gets its own engine, so state passes from one run
// to the next through files alone.
class SavesDemo : public SaveFolder {
protected:
    // A run of the game opened on the demo, tapping at the given frames.
    std::unique_ptr<engine::Engine> OpenDemo(const std::vector<std::int64_t>& tapFrames) {
        // The render and demo types have to be registered before the scene is loaded, since
        // loading creates its components from them.
        auto run = NewRun();
        engine::RegisterRenderTypes(run->GetTypes());
        VornGames::RegisterDemoTypes(run->GetTypes());
        std::vector<TouchEvent> touches;
        for (const std::int64_t frame : tapFrames) {
            // A tap takes two frames: for tapFrames {10, 20} the finger goes down on 10 and 20 and
            // lifts on 11 and 21. With an empty list nothing is ever touched.
            touches.push_back({frame, 0, TouchPhase::Began, {540.0f, 1170.0f}});
            touches.push_back({frame + 1, 0, TouchPhase::Ended, {540.0f, 1170.0f}});
        }
        run->AddSubsystem<engine::Input>().UseSource<engine::ScriptedTouchSource>(engine::TouchTimeline(touches));
        auto& loader = engine::data::InstallLoaders(*run, BRIMFUL_ASSETS_DIR);
        auto demo = loader.Demo("saves");
        // EXPECT is used because ASSERT returns without a value and can't stand in a function that
        // returns a run. The check on the next line then keeps an empty demo from being
        // dereferenced.
        EXPECT_TRUE(demo.has_value());
        if (demo) run->LoadSceneNow(*demo);
        return run;
    }
    // Looks the label up again on each call, so it stays valid across scene loads. The scene must
    // be loaded and hold an object named LevelText.
    static std::string Shown(engine::Engine& run) {
        return run.Find("LevelText")->GetComponent<engine::TextLabel>()->GetText();
    }
    // Finding the file this way relies on encryption being repeatable: the same name and
    // passphrase must give the same file name in each run.
    [[nodiscard]] std::filesystem::path DemoSave() const {
        return dir / SO::TextEncryption::Encrypt(DemoLevel, VornGames::SaveSystem::BuildPassphrase());
    }
};

TEST_F(SavesDemo, TapsRaiseTheShownLevelAndANewRunShowsItAgain) {
    {
        auto run = OpenDemo({10, 20});
        // This runs frame 0. The next 11 frames reach frame 11 and so cover the first tap, and the
        // 10 after that reach frame 21 and cover the second.
        run->RunFrame();
        EXPECT_EQ(Shown(*run), "Current level: 0");
        // Showing the level must not write a save; the file appears after a change.
        EXPECT_FALSE(std::filesystem::exists(DemoSave()));
        run->RunFrames(11);
        EXPECT_EQ(Shown(*run), "Current level: 5");
        run->RunFrames(10);
        EXPECT_EQ(Shown(*run), "Current level: 10");
        EXPECT_TRUE(std::filesystem::exists(DemoSave()));
    }
    // The first run is gone by now and this one has no taps, so the 10 can only come from the
    // save.
    auto run = OpenDemo({});
    run->RunFrame();
    EXPECT_EQ(Shown(*run), "Current level: 10");
}

TEST_F(SavesDemo, AHiddenViewerStopsListeningAndTheResourceOutlivesTheScene) {
    auto run = OpenDemo({});
    run->RunFrame();
    auto level = run->LoadAsset<Resource>(DemoLevel);
    engine::GameObject& text = *run->Find("LevelText");
    text.SetActive(false);
    // Switching the object off has to unsubscribe its viewer; otherwise the hidden label would
    // follow the SetAmount below.
    EXPECT_EQ(level->OnValueChanged().HandlerCount(), 0u);
    level->SetAmount(3);
    EXPECT_EQ(text.GetComponent<engine::TextLabel>()->GetText(), "Current level: 0");
    text.SetActive(true);
    // The resource went to 3 while the label was hidden, so adding 1 gives 4. A shown 4 proves
    // that the viewer subscribed again and reads the resource's own amount, not a count kept from
    // before.
    level->Increase(1);
    EXPECT_EQ(Shown(*run), "Current level: 4");

    // A scene load keeps the one shared asset; the new scene's viewer shows it.
    auto& loader = *run->GetSubsystem<engine::data::DataLoader>();
    // The reference text belongs to the old scene and must not be used after this load, which is
    // why the checks below go through Shown.
    run->LoadSceneNow(*loader.Demo("saves"));
    run->RunFrame();
    // Compares pointers, so a fresh asset that merely held the same amount would fail.
    EXPECT_EQ(run->LoadAsset<Resource>(DemoLevel), level);
    EXPECT_EQ(Shown(*run), "Current level: 4");
}

// Works on the bare save fixture without the demo scene or its types, so the amount is checked
// without a label or taps in between.
TEST_F(SaveFolder, TheDemoResourceComesFromItsAssetFileAndSavesUnderTheBuildPassphrase) {
    const auto saveFile = dir / SO::TextEncryption::Encrypt(DemoLevel, VornGames::SaveSystem::BuildPassphrase());
    {
        auto run = NewRun();
        engine::data::InstallLoaders(*run, BRIMFUL_ASSETS_DIR);
        auto level = run->LoadAsset<Resource>(DemoLevel);
        ASSERT_NE(level, nullptr);
        // The amount is 0 before anything is saved; the second run finds 5 through the same asset
        // name, so the save wins over the asset file's value.
        EXPECT_EQ(level->GetAmount(), 0);
        level->Increase(5);
        EXPECT_EQ(level->FilePath(), saveFile);
    }
    auto run = NewRun();
    engine::data::InstallLoaders(*run, BRIMFUL_ASSETS_DIR);
    EXPECT_EQ(run->LoadAsset<Resource>(DemoLevel)->GetAmount(), 5);
}

}  // namespace
