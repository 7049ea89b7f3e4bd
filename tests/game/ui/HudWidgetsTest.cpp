/*
 * Checks the small pieces of the level screen in one fixture scene: the level label, the
 * frame-rate read-out, the sliding background and the opening level list. Most tests load the
 * scene through the harness and step it at 60 frames a second, so frame counts stand for times.
 * The frame-rate test with uneven frames builds its own engine instead and hands it the length of
 * each frame.
 */
#include "tests/support/GameHarness.h"

#include "engine/core/Engine.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiText.h"
#include "game/ui/UILevelContentController.h"

#include <string>
#include <vector>

namespace {

class Hud : public ::testing::Test {
protected:
    gametest::GameHarness game;

    void Load() { ASSERT_TRUE(game.Load(gametest::FixturePath("game/ui/fixtures/hud.json"))); }
    // The path must name an object of the loaded scene, since the result is dereferenced at once.
    [[nodiscard]] engine::GameObject& Object(const char* path) { return *game.Engine().Find(path); }
    [[nodiscard]] std::string Fps() { return Object("Fps").GetComponent<engine::TextLabel>()->GetText(); }
};

TEST_F(Hud, TheLevelLabelShowsTheStoredLevelNumber) {
    for (const auto& [stored, shown] : std::vector<std::pair<int, std::string>>{{7, "LEVEL 7"}, {0, "LEVEL 1"}}) {
        // A stored 0 stands for no key at all: the key is deleted and the label must fall back to
        // level 1. This is done before Load, so the new scene's label finds the prefs as the case
        // needs them.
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
    EXPECT_EQ(Fps(), "3000") << "49 empty entries: 50 times the true rate";
    game.RunFrames(48);
    // After 49 frames one entry is still empty, so the rate comes out as 50 / (49 / 60), about 61.
    EXPECT_NE(Fps(), "60");
    game.RunFrames(1);
    // The fiftieth frame fills the ring: 50 / (50 / 60) is 60.
    EXPECT_EQ(Fps(), "60");
    game.Engine().GetTime().timeScale = 0.25f;  // slow motion does not slow the frames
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
    engine->RunFrame(0.0);
    engine->RunFrame(0.0);
    // The ring's times add up to zero, which cannot be divided by, so the text is left as it was.
    EXPECT_EQ(label->GetText(), "") << "no rate from no time";
    engine->RunFrame(4.0);  // 50 / 4 = 12.5
    // 12.5 lies half way and goes to the even 12, where rounding half up would give 13.
    EXPECT_EQ(label->GetText(), "12");
    // The ring still holds the 4 seconds from before, so the sum is 20. The tie at 2.5 goes to 2,
    // not 3.
    engine->RunFrame(16.0);  // 50 / 20 = 2.5
    EXPECT_EQ(label->GetText(), "2");
}

TEST_F(Hud, TheBackgroundSlidesByItsOffsetASecondAndKeepsItsSize) {
    Load();
    game.RunFrames(60);  // a second; the first frame takes the size, then slides too
    const engine::Rect uv = Object("Canvas/Background").GetComponent<engine::RawImage>()->GetUvRect();
    EXPECT_NEAR(uv.x, 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(uv.y, 0.0f);
    // The fixture's size is not 1 by 1, so a slide that reset the rectangle to a whole texture
    // would show here.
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
    // -1 marks a slot that has not begun to grow; the loop stores the first frame with a scale
    // above zero and never overwrites it.
    std::vector<int> grewAt(static_cast<std::size_t>(content.ChildCount()), -1);
    int menuGoneAt = -1;
    for (int frame = 1; frame <= 240; ++frame) {
        game.RunFrames(1);
        if (menuGoneAt < 0 && menu.GetLocalScale().x == 0.0f) menuGoneAt = frame;
        for (int i = 0; i < content.ChildCount(); ++i)
            if (grewAt[static_cast<std::size_t>(i)] < 0 && content.GetChild(i).GetLocalScale().x > 0.0f) grewAt[static_cast<std::size_t>(i)] = frame;
    }
    EXPECT_EQ(menuGoneAt, 24) << "0.4 s";
    auto* list = dynamic_cast<engine::RectTransform*>(&Object("Canvas/LevelList").GetTransform());
    EXPECT_FLOAT_EQ(list->GetAnchoredPosition().x, 0.0f);
    ASSERT_EQ(grewAt.size(), 12u);
    // The stages may not overlap: no slot grows until the menu has shrunk to nothing.
    for (int at : grewAt) EXPECT_GT(at, menuGoneAt);
    for (std::size_t i = 1; i < grewAt.size(); ++i) EXPECT_EQ(grewAt[i] - grewAt[i - 1], 3) << "0.05 s apart";
    // Twelve slots have eleven gaps of 3 frames, which makes 33 frames, or 0.55 s.
    EXPECT_EQ(grewAt.back() - grewAt.front(), 33) << "the last starts 0.55 s after the first";
    for (engine::Transform* slot : content.Children()) EXPECT_FLOAT_EQ(slot->GetLocalScale().x, 1.0f);
}

}  // namespace
