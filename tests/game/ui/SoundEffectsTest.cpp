// The level's sound: which events make which effect, and the mute button that a
// second run of the game still remembers.

#include "tests/support/GameHarness.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "game/ui/SoundEffects.h"

using gametest::FixturePath;
using gametest::GameHarness;

namespace {

const std::filesystem::path kLevel = FixturePath("game/ui/fixtures/sound.json");

// A missing icon or sprite gives Box, which matches neither sound icon, so the comparison fails
// instead of a null being followed. The icon object itself must carry an Image.
engine::SpriteShape IconOf(engine::Engine& e) {
    engine::GameObject* icon = e.Find("LevelCanvas/Sound/Icon");
    if (!icon) return engine::SpriteShape::Box;
    const auto& sprite = icon->GetComponent<engine::Image>()->GetSprite();
    return sprite ? sprite->shape : engine::SpriteShape::Box;
}

TEST(SoundEffects, ACupDropAStarAndWaterOnLavaEachPlayTheirEffect) {
    GameHarness game;
    ASSERT_TRUE(game.Load(kLevel));
    // Two seconds let the balls fall and meet. No touch is played, so the drawing sound must stay
    // at 0.
    game.RunFrames(120);
    const engine::Audio& audio = *engine::Audio::Find(game.Engine());
    EXPECT_EQ(audio.AskedCount(engine::Sound::Drop), 1);
    EXPECT_EQ(audio.AskedCount(engine::Sound::Chime), 1);  // one of two water balls: the first star only
    EXPECT_EQ(audio.AskedCount(engine::Sound::Hiss), 1);
    EXPECT_EQ(audio.AskedCount(engine::Sound::Draw), 0);
}

TEST(SoundEffects, DrawingTicksEveryStretchOfNewLine) {
    GameHarness game;
    ASSERT_TRUE(game.Load(kLevel));
    // A straight stroke of about 500 pixels (4.3 units) high over the cup.
    std::string points;
    // 26 points, 20 pixels apart, take x from 300 to 800, one point a frame; the 30 frames run
    // below outlast the stroke.
    for (int i = 0; i <= 25; ++i) points += (i ? ", [" : "[") + std::to_string(300 + i * 20) + ", 1800]";
    const std::string touches = R"({"strokes": [{"id": 0, "start": 0, "framesPerPoint": 1, "points": [)" + points + "]}]}";
    game.Play(touches);
    game.RunFrames(30);
    const int ticks = engine::Audio::Find(game.Engine())->AskedCount(engine::Sound::Draw);
    // Over 4.3 units, 5 to 8 ticks mean one for roughly every 0.54 to 0.86 units. The range leaves
    // room for where the line's points fall.
    EXPECT_GE(ticks, 5);
    EXPECT_LE(ticks, 8);
}

TEST(SoundEffects, MuteIsRememberedByTheNextRun) {
    GameHarness first;
    ASSERT_TRUE(first.Load(kLevel));
    first.RunFrames(1);
    EXPECT_EQ(IconOf(first.Engine()), engine::SpriteShape::SoundOn);
    // The first engine is still alive when the second one starts, so the toggle itself has to save
    // the setting; saving at shutdown would come too late.
    first.Engine().FindObjectOfType<VornGames::SoundEffects>()->ToggleMute();
    EXPECT_TRUE(engine::Audio::Find(first.Engine())->Muted());
    EXPECT_EQ(IconOf(first.Engine()), engine::SpriteShape::SoundOff);

    engine::EngineConfig config;
    config.assetsFolder = BRIMFUL_ASSETS_DIR;
    // Sharing the data folder is what makes this a second run of the same game: the mute setting
    // reaches the new engine through the stored preferences.
    config.dataFolder = first.DataFolder();
    config.headless = true;
    auto second = VornGames::CreateEngine(config);
    auto& loader = *second->GetSubsystem<engine::data::DataLoader>();
    ASSERT_TRUE(second->LoadSceneNow(loader.SceneFileOutside(kLevel)));
    // One frame lets the level start, so that the icon takes on the stored state.
    second->RunFrame();
    EXPECT_TRUE(engine::Audio::Find(*second)->Muted());
    EXPECT_EQ(IconOf(*second), engine::SpriteShape::SoundOff);

    // And back on: the next run hears again.
    second->FindObjectOfType<VornGames::SoundEffects>()->ToggleMute();
    EXPECT_FALSE(engine::Audio::Find(*second)->Muted());
    // The default of -1 tells a stored 0 from a missing key: unmuting must write the setting and
    // not just leave it out.
    EXPECT_EQ(second->GetPrefs().GetInt(VornGames::SoundEffects::kMutedKey, -1), 0);
}

}  // namespace
