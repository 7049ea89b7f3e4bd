// The worlds: the levels after the tutorial in groups of 20 by build index, a
// world opening once the world before it has a star on more than half of its
// levels, and the level select showing one world a page.

#include "tests/game/ui/LevelSelectFixture.h"

#include "engine/core/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"
#include "game/gameplay/ColorPaletteSO.h"
#include "game/save/LevelProgress.h"
#include "game/ui/LevelWorlds.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using uitest::LevelSelect;
using VornGames::LevelWorld;
using VornGames::LevelWorlds;
using VornGames::UILevelSlot;

void Star(engine::PreferenceStore& prefs, int firstBuildIndex, int levels, int stars = 1) {
    for (int b = firstBuildIndex; b < firstBuildIndex + levels; ++b) prefs.SetInt(VornGames::LevelProgress::BestStarsKey(b), stars);
}

TEST(LevelWorldsTest, WorldsAreTwentyLevelsByBuildIndexAndTheLastMayBePartial) {
    struct Case {
        int sceneCount;
        int worlds;
        int lastFirst, lastLast;  // the last world's build indices
    };
    const Case cases[] = {{3, 0, 0, 0}, {4, 1, 3, 3}, {23, 1, 3, 22}, {24, 2, 23, 23}, {35, 2, 23, 34},
                          {55, 3, 43, 54}, {63, 3, 43, 62}, {64, 4, 63, 63}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sceneCount);
        ASSERT_EQ(LevelWorlds::Count(c.sceneCount), c.worlds);
        if (c.worlds == 0) continue;
        const LevelWorld last = LevelWorlds::World(c.worlds - 1, c.sceneCount);
        EXPECT_EQ(last.first, c.lastFirst);
        EXPECT_EQ(last.last, c.lastLast);
    }
    EXPECT_EQ(LevelWorlds::WorldOf(2), -1) << "the tutorial is in no world";
    EXPECT_EQ(LevelWorlds::WorldOf(3), 0);
    EXPECT_EQ(LevelWorlds::WorldOf(22), 0);
    EXPECT_EQ(LevelWorlds::WorldOf(23), 1);
    EXPECT_EQ(LevelWorlds::WorldOf(62), 2);
    EXPECT_EQ(LevelWorlds::LevelNumber(3), 1);
    EXPECT_EQ(LevelWorlds::LevelNumber(62), 60);
}

// Stars on more than half of the world before: 11 of its 20 (only the last world
// can be partial, and no world comes after it).
TEST(LevelWorldsTest, AWorldOpensWithStarsOnMostLevelsOfTheWorldBefore) {
    struct Case {
        int sceneCount;
        int world;    // the world asked about
        int starred;  // levels of the world before it with a star, from its first
        bool open;
    };
    const Case cases[] = {{63, 0, 0, true},   {63, 1, 10, false}, {63, 1, 11, true},  {63, 1, 20, true},
                          {63, 2, 10, false}, {63, 2, 11, true},  {39, 1, 11, true},  {51, 2, 10, false},
                          {51, 2, 11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.sceneCount << " scenes, world " << c.world + 1 << ", " << c.starred << " starred");
        engine::PreferenceStore prefs;  // in memory
        if (c.world > 0) Star(prefs, LevelWorlds::World(c.world - 1, c.sceneCount).first, c.starred);
        EXPECT_EQ(LevelWorlds::IsOpen(prefs, c.world, c.sceneCount), c.open);
    }
    engine::PreferenceStore prefs;
    Star(prefs, 3, 11, 0);  // a level played to no star counts for nothing
    EXPECT_FALSE(LevelWorlds::IsOpen(prefs, 1, 63));
    Star(prefs, 3, 20, 3);
    EXPECT_EQ(LevelWorlds::StarsEarned(prefs, LevelWorlds::World(0, 63)), 60);
    EXPECT_EQ(LevelWorlds::StarsAvailable(LevelWorlds::World(2, 55)), 36);
}

// In an open world the first level is open at once; the others once reached.
TEST(LevelWorldsTest, AnOpenWorldsFirstLevelCanBeChosenBeforeItIsReached) {
    engine::PreferenceStore prefs;
    prefs.SetInt(std::string(VornGames::LevelProgress::kFurthestLevelKey), 14);
    EXPECT_TRUE(LevelWorlds::CanChoose(prefs, 14, 63));
    EXPECT_FALSE(LevelWorlds::CanChoose(prefs, 15, 63));
    EXPECT_FALSE(LevelWorlds::CanChoose(prefs, 23, 63)) << "world 2 is not open";
    EXPECT_FALSE(LevelWorlds::CanChoose(prefs, 2, 63)) << "the tutorial is not in the list";
    Star(prefs, 3, 11);
    EXPECT_TRUE(LevelWorlds::CanChoose(prefs, 23, 63));
    EXPECT_FALSE(LevelWorlds::CanChoose(prefs, 24, 63));
    EXPECT_FALSE(LevelWorlds::CanChoose(prefs, 63, 63)) << "outside the build";
}

// A build of 45 levels after the tutorial: worlds of 20, 20 and 5.
class Worlds : public LevelSelect {
protected:
    void Start(int buildIndex) { StartLevel("level_select.json", 46, buildIndex); }
    std::string Text(const std::string& path) { return Object(path).GetComponent<engine::UiText>()->GetText(); }
    static constexpr const char* kWorld = "LevelCanvas/LevelSelect/List/World";
};

TEST_F(Worlds, TheListOpensOnThePlayedLevelsWorldWithItsNameStarsAndPalette) {
    Star(e.GetPrefs(), 3, 11, 2);
    Star(e.GetPrefs(), 23, 1, 3);
    Start(23);
    OpenList();
    EXPECT_EQ(List().ShownWorld(), 1);
    EXPECT_EQ(Text(std::string(kWorld) + "/Label"), "WORLD 2: MINT");
    EXPECT_EQ(Text(std::string(kWorld) + "/Stars"), "STARS 3 / 60");
    const auto mint = e.LoadAsset<VornGames::ColorPaletteSO>("PaletteMint");
    ASSERT_TRUE(mint);
    EXPECT_EQ(Object(kWorld).GetComponent<engine::Image>()->GetColor(),
              VornGames::ColorPaletteSO::HexToColor(mint->DrawableWallColorHexCode()));
    const std::vector<UILevelSlot*> page = List().ShownSlots();
    ASSERT_EQ(page.size(), 20u) << "one world a page";
    EXPECT_EQ(page.front()->BuildIndex(), 23);
    EXPECT_EQ(page.back()->BuildIndex(), 42);
    EXPECT_FALSE(page[0]->IsLocked());
    EXPECT_TRUE(page[1]->IsLocked()) << "reached only up to build index 23";
    EXPECT_FLOAT_EQ(page.back()->GetTransform().GetLocalScale().x, 1.0f) << "the page's slots grow first";
    EXPECT_EQ(Object("LevelCanvas/LevelSelect/List/Scroll/Content").GetComponent<engine::RectTransform>()->GetSizeDelta().y,
              4 * 190.0f) << "as tall as the page's rows";

    TapObject(std::string(kWorld) + "/Previous");
    EXPECT_EQ(List().ShownWorld(), 0);
    EXPECT_EQ(Text(std::string(kWorld) + "/Label"), "WORLD 1: DUSK");
    EXPECT_EQ(Text(std::string(kWorld) + "/Stars"), "STARS 22 / 60");
    EXPECT_FALSE(Object(std::string(kWorld) + "/Previous").IsActiveSelf()) << "no world before the first";
    EXPECT_EQ(List().ShownSlots().front()->BuildIndex(), 3);
    EXPECT_FLOAT_EQ(List().ShownSlots().front()->GetTransform().GetLocalScale().x, 1.0f) << "a turned page shows at once";
}

// The level played (the fixture's) earns two stars of its own in its first 240 frames.
TEST_F(Worlds, AWorldNotOpenSaysWhatOpensItAndRefusesItsLevels) {
    Star(e.GetPrefs(), 3, 20);
    Star(e.GetPrefs(), 23, 9);
    Start(33);
    game.RunFrames(240);
    ASSERT_EQ(Pref("BestStars_033"), 2);
    OpenList();
    TapObject(std::string(kWorld) + "/Next");
    EXPECT_EQ(List().ShownWorld(), 2);
    EXPECT_EQ(Text(std::string(kWorld) + "/Label"), "WORLD 3: EMBER");
    EXPECT_EQ(Text(std::string(kWorld) + "/Stars"), "NEEDS STARS ON 11 IN WORLD 2");
    EXPECT_FALSE(Object(std::string(kWorld) + "/Next").IsActiveSelf()) << "the last world, partial";
    const std::vector<UILevelSlot*> page = List().ShownSlots();
    ASSERT_EQ(page.size(), 5u);
    for (const UILevelSlot* slot : page) EXPECT_TRUE(slot->IsLocked()) << slot->BuildIndex();
    TapSlot(20 + 20);  // the world's first level, build index 43
    game.RunFrames(2);
    EXPECT_EQ(e.ActiveBuildIndex(), 33);
    EXPECT_EQ(Text("LevelCanvas/LevelSelect/List/Refusal"), "LOCKED: STAR 11 LEVELS OF WORLD 2");
}

TEST_F(Worlds, TheEleventhStarredLevelOpensTheNextWorldsFirstLevel) {
    Star(e.GetPrefs(), 3, 9);
    Start(13);
    game.RunFrames(240);  // level 13 earns its stars: 10 levels of world 1 starred
    OpenList();
    TapObject(std::string(kWorld) + "/Next");
    ASSERT_TRUE(List().ShownSlots().front()->IsLocked());
    TapObject("LevelCanvas/LevelSelect/List/Close");

    Star(e.GetPrefs(), 14, 1);  // an eleventh
    OpenList();
    EXPECT_EQ(List().ShownWorld(), 0) << "back on the played level's world";
    TapObject(std::string(kWorld) + "/Next");
    ASSERT_FALSE(List().ShownSlots().front()->IsLocked());
    EXPECT_TRUE(List().ShownSlots().at(1)->IsLocked());
    TapSlot(20);
    game.RunFrames(2);
    EXPECT_EQ(e.ActiveBuildIndex(), 23) << "world 2 starts before level 20 is finished";
}

}  // namespace

namespace {

nlohmann::json ReadJson(const std::filesystem::path& file) { return nlohmann::json::parse(std::ifstream(file)); }

// Every level wears its world's palette: the palette button steps from the
// palette the level select shows for that world (the tutorial wears world 1's).
TEST(LevelWorldsTest, EachLevelStartsInItsWorldsPalette) {
    const std::filesystem::path assets = BRIMFUL_ASSETS_DIR;
    const nlohmann::json select = ReadJson(assets / "templates" / "LevelSelect.json");
    std::vector<std::string> palettes;
    for (const auto& c : select["components"])
        if (c["type"] == "UILevelSelect") palettes = c["worldPalettes"].get<std::vector<std::string>>();
    ASSERT_EQ(palettes.size(), 3u);
    const auto scenes = ReadJson(assets / "build.json")["scenes"];
    for (int buildIndex = 2; buildIndex < static_cast<int>(scenes.size()); ++buildIndex) {
        SCOPED_TRACE(buildIndex);
        const nlohmann::json level = ReadJson(assets / scenes[static_cast<std::size_t>(buildIndex)].get<std::string>());
        std::string first;
        for (const auto& o : level["objects"]) {
            if (!o.contains("children")) continue;
            for (const auto& child : o["children"])
                if (child.value("template", "") == "PaletteButton")
                    first = child["overrides"][""]["ColorPaletteAdjuster"]["colorPalettes"][0].get<std::string>();
        }
        const int world = std::max(LevelWorlds::WorldOf(buildIndex), 0);
        EXPECT_EQ(first, palettes[static_cast<std::size_t>(world) % palettes.size()]);
    }
}

}  // namespace
