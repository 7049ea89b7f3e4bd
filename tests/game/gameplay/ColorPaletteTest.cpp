// Palettes: the game's own reading of CSS hex colours, and stepping through them.

#include "tests/game/gameplay/GameplayScene.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/gameplay/ColorPaletteAdjuster.h"
#include "game/gameplay/ColorPaletteSO.h"
#include "game/utils/Helpers.h"

#include <gtest/gtest.h>

#include <vector>

using gametest::GameHarness;
using VornGames::ColorPaletteSO;

namespace {

// One valid code and the colour it has to give.
struct Hex {
    const char* code;
    engine::Color expected;
};

TEST(HexToColorTest, ReadsTheFourCssForms) {
    // Channels are given as 0 to 255 and divided by 255, since the colours are compared exactly as
    // fractions.
    auto rgba = [](int r, int g, int b, int a) {
        return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    };
    // In the short forms each digit is doubled: F0A8 is read as FF, 00, AA, 88, that is 255, 0,
    // 170, 136. The long forms take two digits per channel, so 80 is an alpha of 128. Without an
    // alpha part the colour is opaque, and upper and lower case mean the same.
    const std::vector<Hex> cases{
        {"F0A", rgba(255, 0, 170, 255)},
        {"F0A8", rgba(255, 0, 170, 136)},
        {"1E2A38", rgba(30, 42, 56, 255)},
        {"1e2a3880", rgba(30, 42, 56, 128)},
    };
    for (const Hex& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(ColorPaletteSO::HexToColor(c.code), c.expected) << c.code;
        // A valid code must be silent, because log lines are the sign of a rejected one.
        EXPECT_TRUE(log.Lines().empty()) << c.code;
    }
}

TEST(HexToColorTest, AnythingElsePaintsWhiteWithTwoLogLines) {
    // Covers a leading "#", an empty code, lengths of 2, 5 and 9, and a character outside the hex
    // digits. The last entry has an accepted length of four but starts with a space.
    for (const char* bad : {"#F0A", "", "F0", "F0A8F", "12345G", "1E2A38FF0", " F0A"}) {
        engine::LogCapture log;
        EXPECT_EQ(ColorPaletteSO::HexToColor(bad), engine::Color::White()) << bad;
        // Stops the test if the number of lines is wrong, because the checks below index the first
        // two.
        ASSERT_EQ(log.Lines().size(), 2u) << bad;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Warning);
        EXPECT_EQ(log.Lines()[0].text, "There is no such a hex code. Be sure to entered right hex code");
        EXPECT_EQ(log.Lines()[1].level, engine::LogLevel::Info);
        // The text is compared letter for letter, including its unusual spelling, so changing the
        // message means changing this line.
        EXPECT_EQ(log.Lines()[1].text, "Default color returned -> WHÝTE");
    }
}

class PaletteTest : public ::testing::Test {
protected:
    // The palettes are registered before the scene is loaded, because the scene refers to them by
    // name. Each code has three equal channels and differs from the rest, so one channel is enough
    // to tell which palette was applied and to which part.
    void SetUp() override {
        AddPalette("First", "101010", "202020", "303030");
        AddPalette("Second", "404040", "#505050", "606060");  // the wall's code carries its own "#"
        AddPalette("Third", "707070", "808080", "909090");
        // Wall and frame start out black, a colour none of the palettes uses, so any painting is
        // visible.
        ASSERT_TRUE(gametest::LoadScene(game, R"(
            {"name": "Wall", "components": [{"type": "SpriteRenderer", "color": "#000000"}]},
            {"name": "Frame", "components": [{"type": "SpriteRenderer", "color": "#000000"}]},
            {"name": "Palettes", "components": [{"type": "ColorPaletteAdjuster", "colorPalettes": ["First", "Second", "Third"],
              "drawableWallSpriteRenderer": "Wall", "drawableWallFrameSpriteRenderer": "Frame"}]})"));
        game.RunFrames(1);
    }
    // Fills the palette through the field readers registered for its type, as a data file would,
    // so the test needs no setters and also covers the field names.
    void AddPalette(const std::string& name, const char* background, const char* wall, const char* frame) {
        auto palette = std::make_shared<ColorPaletteSO>();
        nlohmann::json fields{{"BackgroundColorHexCode", background}, {"DrawableWallColorHexCode", wall},
                              {"DrawableWallFrameColorHexCode", frame}};
        const auto* type = game.Engine().GetTypes().FindAsset("ColorPaletteSO");
        ASSERT_NE(type, nullptr);
        // The palette's fields are plain strings and need nothing from a load context. Object
        // references are ignored, and a request for a template throws, so a field that started to
        // need one would fail the test.
        struct NoContext : engine::LoadContext {
            void ReferObject(std::string, std::function<void(engine::GameObject&)>) override {}
            engine::GameObject& Template(std::string_view) override { throw std::logic_error("no templates"); }
            std::shared_ptr<engine::DataAsset> Asset(std::string_view) override { return nullptr; }
        } context;
        // The lookup in the JSON throws if a registered field is missing, so a field added to the
        // type has to be added to the values above as well.
        for (const auto& field : type->fields) field.read(*palette, fields.at(field.name), context);
        game.Engine().AddAsset(name, palette);
    }
    // Calls the action by its registered name instead of the method itself, so a renamed or
    // unregistered action breaks the test. The name has to exist, since the result is not checked.
    void Switch(const char* action) {
        const auto* type = game.Engine().GetTypes().FindComponent("ColorPaletteAdjuster");
        type->FindAction(action)->call(*game.Engine().Find("Palettes")->GetComponent<VornGames::ColorPaletteAdjuster>());
    }
    [[nodiscard]] int Index() { return game.Engine().Find("Palettes")->GetComponent<VornGames::ColorPaletteAdjuster>()->ColorPaletteIndex(); }
    [[nodiscard]] float Background() { return engine::Camera::Main(game.Engine())->GetBackgroundColor().r; }
    [[nodiscard]] engine::Color Wall() { return game.Engine().Find("Wall")->GetComponent<engine::SpriteRenderer>()->GetColor(); }

    GameHarness game;
};

TEST_F(PaletteTest, StepsBothWaysAndWraps) {
    EXPECT_EQ(Wall(), engine::Color::Black());  // nothing is painted until the first switch
    Switch("SwitchToPreviousColorPalette");     // from 0 back to the last
    EXPECT_EQ(Index(), 2);
    EXPECT_FLOAT_EQ(Background(), 0x70 / 255.0f);
    Switch("SwitchToNextColorPalette");  // from the last forwards to 0
    EXPECT_EQ(Index(), 0);
    EXPECT_FLOAT_EQ(Background(), 0x10 / 255.0f);
    EXPECT_FLOAT_EQ(Wall().r, 0x20 / 255.0f);
}

TEST_F(PaletteTest, AnInvalidCodePaintsWhiteAndTheSwitchGoesOn) {
    engine::LogCapture log;
    // One step from index 0 reaches the second palette. Its wall code has seven characters because
    // of the "#", so it is rejected and paints white.
    Switch("SwitchToNextColorPalette");
    EXPECT_EQ(Index(), 1);
    EXPECT_EQ(Wall(), engine::Color::White());
    // The frame still gets its own colour, so one bad code does not stop the other parts from
    // being painted.
    EXPECT_FLOAT_EQ(game.Engine().Find("Frame")->GetComponent<engine::SpriteRenderer>()->GetColor().r, 0x60 / 255.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "There is no such a hex code"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "WHÝTE"), 1);
}

}  // namespace

namespace {

// The palette button of a real level: the choice outlives the level and the run.
TEST(PaletteChoice, IsKeptAcrossRetryTheNextLevelAndANewRun) {
    // Reads the camera again on every call, because each level load replaces the scene it belonged
    // to.
    const auto background = [](GameHarness& game) {
        return VornGames::Utils::Helpers::MainCamera(game.Engine())->GetBackgroundColor();
    };
    const auto pressPalette = [](GameHarness& game) {
        game.Play(R"({"frames": [{"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 540, "y": 95}]},
                                 {"frame": 2, "touches": [{"id": 0, "phase": "Ended", "x": 540, "y": 95}]}]})");
        game.RunFrames(4);
    };
    GameHarness game;
    // Loads from the game's own build list here, not from a hand-written scene, so the palette
    // button and the palette lists are those of the level.
    ASSERT_TRUE(game.LoadBuildIndex(3));
    game.RunFrames(2);
    const engine::Color before = background(game);
    pressPalette(game);
    const engine::Color chosen = background(game);
    ASSERT_NE(chosen, before) << "the button paints the next palette";
    // The choice is stored as a name. An index would not do, since another world lists its
    // palettes in a different order and the same number could mean another colour.
    const std::string name = game.Engine().GetPrefs().GetString("Palette");
    ASSERT_FALSE(name.empty());

    for (int level : {3, 4, 23}) {  // RETRY reloads the level; 23 opens another world, whose list starts elsewhere
        ASSERT_TRUE(game.LoadBuildIndex(level));
        game.RunFrames(2);
        EXPECT_EQ(background(game), chosen) << "level " << level;
    }
    // A new run finds the choice in the preference store.
    GameHarness again;
    again.Engine().GetPrefs().SetString("Palette", name);
    // Level 5 was not opened before, so the colour cannot come from anything an earlier visit left
    // behind.
    ASSERT_TRUE(again.LoadBuildIndex(5));
    again.RunFrames(2);
    EXPECT_EQ(background(again), chosen);
}

}  // namespace
