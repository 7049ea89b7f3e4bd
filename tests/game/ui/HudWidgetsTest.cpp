/*
 * Runs scenes frame by frame and checks what the level label, frame-rate read-out, sliding
 * background, level list, ink meter and loading bar show. Tests on the shared fixture load one
 * scene and then look objects up by path, so loading comes first. Their expected values are
 * counted in frames of 1/60 s, the harness's step; one test builds its own engine to pass frame
 * times by hand. The ink test plays touches written as JSON, and the last test follows the active
 * build index from 0 to 2.
 */
#include "tests/support/GameHarness.h"

#include "engine/core/Engine.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"
#include "game/input/InputReader.h"
#include "game/ui/UIInkMeter.h"
#include "game/ui/UILoadingBar.h"
#include "game/ui/UILevelContentController.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class Hud : public ::testing::Test {
protected:
    gametest::GameHarness game;

    void Load() { ASSERT_TRUE(game.Load(gametest::FixturePath("game/ui/fixtures/hud.json"))); }
    // Dereferences the lookup at once, so the path must name an object of the scene already
    // loaded.
    [[nodiscard]] engine::GameObject& Object(const char* path) { return *game.Engine().Find(path); }
    [[nodiscard]] std::string Fps() { return Object("Fps").GetComponent<engine::TextLabel>()->GetText(); }
};

TEST_F(Hud, TheLevelLabelShowsTheStoredLevelNumber) {
    for (const auto& [stored, shown] : std::vector<std::pair<int, std::string>>{{7, "LEVEL 7"}, {0, "LEVEL 1"}}) {
        // A stored 0 stands for no key at all. Both rows share one harness, so without the delete
        // the 7 of the first row could hide the default of 1.
        if (stored) game.Engine().GetPrefs().SetInt("LevelNumber", stored);
        else game.Engine().GetPrefs().DeleteKey("LevelNumber");
        Load();
        game.RunFrames(2);
        EXPECT_EQ(Object("Canvas/LevelLabel").GetComponent<engine::UiText>()->GetText(), shown);
    }
}

TEST_F(Hud, TheFrameRateReadOutSettlesOnceItsRingIsFull) {
    Load();
    game.RunFrames(1);
    // The rate is the ring's 50 entries over their sum: after one frame, 50 / (1/60) = 3000.
    EXPECT_EQ(Fps(), "3000") << "49 empty entries: 50 times the true rate";
    // With 49 frames in, 50 / (49/60) is about 61.2; the 50th fills the last empty entry and gives
    // exactly 60.
    game.RunFrames(48);
    EXPECT_NE(Fps(), "60");
    game.RunFrames(1);
    EXPECT_EQ(Fps(), "60");
    game.Engine().GetTime().timeScale = 0.25f;  // slow motion does not slow the frames
    // Sixty frames replace all 50 entries, so none from full speed is left. A read-out on scaled
    // time would show 240 here.
    game.RunFrames(60);
    EXPECT_EQ(Fps(), "60");
}

// Real frame times, as a window has them: frames of no time and ties in the rounding.
TEST(HudFrameRate, FramesOfNoTimeKeepTheReadOutAndTiesGoToEven) {
    engine::EngineConfig config;
    config.assetsFolder = BRIMFUL_ASSETS_DIR;
    config.headless = false;
    auto engine = VornGames::CreateEngine(config);
    auto& loader = *engine->GetSubsystem<engine::data::DataLoader>();
    ASSERT_TRUE(engine->LoadSceneNow(loader.SceneFileOutside(gametest::FixturePath("game/ui/fixtures/hud.json"))));
    auto* label = engine->Find("Fps")->GetComponent<engine::TextLabel>();
    // The ring still sums to 0, so a rate would mean dividing by zero; the label must stay
    // untouched.
    engine->RunFrame(0.0);
    engine->RunFrame(0.0);
    EXPECT_EQ(label->GetText(), "") << "no rate from no time";
    engine->RunFrame(4.0);  // 50 / 4 = 12.5
    EXPECT_EQ(label->GetText(), "12");
    // The 4 s are still in the ring, hence 4 + 16 = 20. Rounding halves up would show 3 here, and
    // 13 above.
    engine->RunFrame(16.0);  // 50 / 20 = 2.5
    EXPECT_EQ(label->GetText(), "2");
}

TEST_F(Hud, TheBackgroundSlidesByItsOffsetASecondAndKeepsItsSize) {
    Load();
    game.RunFrames(60);  // a second; the first frame takes the size, then slides too
    const engine::Rect uv = Object("Canvas/Background").GetComponent<engine::RawImage>()->GetUvRect();
    EXPECT_NEAR(uv.x, 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(uv.y, 0.0f);
    EXPECT_FLOAT_EQ(uv.width, 2.0f);
    EXPECT_FLOAT_EQ(uv.height, 3.0f);
}

TEST_F(Hud, TheLevelListOpensStageByStageAndItsSlotsGrowOneAfterAnother) {
    Load();
    game.RunFrames(1);
    auto* controller = Object("Canvas/LevelList").GetComponent<VornGames::UILevelContentController>();
    controller->OpenLevelContentScrollRect();
    engine::Transform& menu = Object("Canvas/Menu").GetTransform();
    engine::Transform& content = Object("Canvas/LevelList/Content").GetTransform();
    // -1 means not grown yet; only the first frame with a scale above 0 is kept for a slot.
    std::vector<int> grewAt(static_cast<std::size_t>(content.ChildCount()), -1);
    int menuGoneAt = -1;
    for (int frame = 1; frame <= 240; ++frame) {
        game.RunFrames(1);
        // Compares with exactly 0, so the shrink has to end on 0 and not merely near it.
        if (menuGoneAt < 0 && menu.GetLocalScale().x == 0.0f) menuGoneAt = frame;
        for (int i = 0; i < content.ChildCount(); ++i)
            if (grewAt[static_cast<std::size_t>(i)] < 0 && content.GetChild(i).GetLocalScale().x > 0.0f) grewAt[static_cast<std::size_t>(i)] = frame;
    }
    EXPECT_EQ(menuGoneAt, 24) << "0.4 s";
    auto* list = dynamic_cast<engine::RectTransform*>(&Object("Canvas/LevelList").GetTransform());
    EXPECT_FLOAT_EQ(list->GetAnchoredPosition().x, 0.0f);
    ASSERT_EQ(grewAt.size(), 12u);
    // Also catches a slot that never grew, whose -1 cannot exceed the menu's frame.
    for (int at : grewAt) EXPECT_GT(at, menuGoneAt);
    for (std::size_t i = 1; i < grewAt.size(); ++i) EXPECT_EQ(grewAt[i] - grewAt[i - 1], 3) << "0.05 s apart";
    // Twelve slots have 11 gaps of 3 frames: 33 frames, or 0.55 s.
    EXPECT_EQ(grewAt.back() - grewAt.front(), 33) << "the last starts 0.55 s after the first";
    for (engine::Transform* slot : content.Children()) EXPECT_FLOAT_EQ(slot->GetLocalScale().x, 1.0f);
}

}  // namespace

// The HUD of a real level: where the player is, and how much ink is left.
namespace {

TEST(LevelHud, ShowsTheLevelNumberAndAnInkMeterThatEmptiesAndThenShowsTheTrim) {
    gametest::GameHarness game;
    game.Engine().GetPrefs().SetInt("LevelNumber", 7);
    ASSERT_TRUE(game.LoadBuildIndex(3));
    game.RunFrames(2);
    engine::GameObject* canvas = game.Engine().Find("LevelCanvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->GetTransform().Find("LevelNumber")->GetGameObject().GetComponent<engine::UiText>()->GetText(), "LEVEL 7");
    auto& meter = *canvas->GetTransform().Find("Ink")->GetGameObject().GetComponent<VornGames::UIInkMeter>();
    auto& label = *canvas->GetTransform().Find("Ink/Label")->GetGameObject().GetComponent<engine::UiText>();
    auto& fill = *canvas->GetTransform().Find("Ink/Fill")->GetGameObject().GetComponent<engine::Image>();
    const auto& reader = *VornGames::InputReader::Instance(game.Engine()).Get();
    EXPECT_FLOAT_EQ(meter.InkLeft(), 1.0f);
    EXPECT_EQ(label.GetText(), "INK");

    // A long zigzag across the middle of the screen: first part of the budget, then past it.
    std::string frames;
    int frame = 0;
    // Appends one event and moves the frame number on, so no two events share a frame. The comma
    // goes before later entries only, which keeps the JSON array valid.
    const auto touch = [&](const char* phase, int x, int y) {
        frames += fmt::format(R"({}{{"frame": {}, "touches": [{{"id": 0, "phase": "{}", "x": {}, "y": {}}}]}})",
                              frames.empty() ? "" : ",", frame++, phase, x, y);
    };
    touch("Began", 200, 1200);
    for (int i = 1; i <= 8; ++i) touch("Moved", 200 + i * 80, 1200);
    touch("Ended", 840, 1200);
    game.Play(R"({"frames": [)" + frames + "]}");
    // Ten events take frames 0 to 9; one frame more lets the meter settle after the finger lifts.
    game.RunFrames(frame + 1);
    const float used = reader.CurrentLineTotalLength;
    ASSERT_GT(used, 1.0f);
    ASSERT_LT(used, reader.MaxDrawingLength());
    EXPECT_NEAR(meter.InkLeft(), 1.0f - used / reader.MaxDrawingLength(), 1e-4f);
    EXPECT_NEAR(fill.GetFillAmount(), meter.InkLeft(), 1e-4f);
    EXPECT_FALSE(meter.IsTrimming());

    // Text and count are reset together: old text would replay the first stroke, and an old count
    // would start this one at frame 10.
    frames.clear();
    frame = 0;
    touch("Began", 200, 1200);
    // Every move crosses the 640 pixels between x 200 and 840, while y cycles through 1140, 1080,
    // 1020 and 1200, so the ink runs out quickly.
    for (int i = 1; i < 40; ++i) touch("Moved", i % 2 ? 840 : 200, 1200 - (i % 4) * 60);
    touch("Ended", 200, 1200);
    game.Play(R"({"frames": [)" + frames + "]}");
    // The lift comes at frame 40, so the finger is still down when these 30 frames end.
    game.RunFrames(30);  // well past the budget: the oldest ink is being trimmed
    EXPECT_LT(meter.InkLeft(), 0.5f);
    EXPECT_TRUE(meter.IsTrimming());
    EXPECT_EQ(label.GetText(), "TRIM");
    EXPECT_GT(fill.GetColor().r, fill.GetColor().b) << "the bar turns the trim colour";
    game.RunFrames(60);  // the finger is up: no more trimming
    EXPECT_FALSE(meter.IsTrimming());
    EXPECT_EQ(label.GetText(), "INK");
}

}  // namespace

// A start shows a picture from its first frame: the game's name on the logo,
// then the loading bar moving over the wait until the level replaces it.
namespace {

TEST(StartScreens, TheLogoShowsTheNameAndTheLoadingBarFillsOverTheWaitUntilTheLevelOpens) {
    gametest::GameHarness game;
    ASSERT_TRUE(game.LoadBuildIndex(0));
    game.RunFrames(1);
    engine::GameObject* name = game.Engine().Find("Title/Name");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetComponent<engine::UiText>()->GetText(), "BRIMFUL");
    // One counter serves both waits: at most 120 frames for the logo, and 240 for logo and loading
    // together. A start that hangs then fails a check instead of looping forever.
    int frames = 0;
    while (game.Engine().ActiveBuildIndex() == 0 && frames++ < 120) game.RunFrames(1);
    ASSERT_EQ(game.Engine().ActiveBuildIndex(), 1);
    std::vector<float> shown;
    while (game.Engine().ActiveBuildIndex() == 1 && frames++ < 240) {
        // Sampled before the frame runs, so the last value is still the loading scene's, taken
        // just before the level replaces it.
        if (const auto* bar = game.Engine().FindObjectOfType<VornGames::UILoadingBar>()) shown.push_back(bar->Shown());
        game.RunFrames(1);
    }
    EXPECT_EQ(game.Engine().ActiveBuildIndex(), 2) << "the tutorial follows";
    ASSERT_GE(shown.size(), 10u);
    EXPECT_LT(shown.front(), 0.1f);
    EXPECT_GT(shown.back(), 0.9f) << "full, or nearly, when the level arrives";
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "it never goes back";
    // Equal neighbours count as sorted, so a bar that stood still and jumped at the end would pass
    // the checks above; the middle sample rules that out.
    EXPECT_GT(shown[shown.size() / 2], shown.front()) << "it moves during the wait, not only at its end";
}

}  // namespace
