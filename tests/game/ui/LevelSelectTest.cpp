#include "tests/game/ui/LevelSelectFixture.h"

#include "engine/ui/UiText.h"
#include "game/input/Line.h"
#include "game/ui/UILevelSelect.h"
#include "game/ui/UILevelSlot.h"

namespace {

using uitest::kSwipe;
using uitest::LevelSelect;
using VornGames::UILevelSlot;

TEST_F(LevelSelect, EachLevelKeepsTheBestStarsEverReachedThere) {
    Start(3);
    game.RunFrames(240);
    ASSERT_EQ(Stars(), 2);
    EXPECT_EQ(Pref("BestStars_003"), 2);

    VornGames::LevelManager::Instance(game.Engine())->RestartLevel();
    game.RunFrames(1);
    MoveBall("Water2", {-3.5f, -4.0f});  // only one ball over the cup this time
    game.RunFrames(240);
    ASSERT_EQ(Stars(), 1);
    EXPECT_EQ(Pref("BestStars_003"), 2) << "a worse finish keeps the best";
    EXPECT_EQ(Pref("BestStars_004"), -1);
    EXPECT_EQ(Pref("BestStars_002"), -1);
}

TEST_F(LevelSelect, SlotsShowTheLevelsAndLockThosePastTheFurthestReached) {
    e.GetPrefs().SetInt("BestStars_002", 3);
    Start(3);
    EXPECT_EQ(Pref("FurthestLevel"), 3) << "opening a level reaches it";
    OpenList();
    const std::vector<UILevelSlot*> slots = List().Slots();
    ASSERT_EQ(slots.size(), 3u) << "one slot per level scene";
    struct Expected { int buildIndex; const char* number; int stars; bool locked; };
    const Expected expected[] = {{2, "1", 3, false}, {3, "2", 0, false}, {4, "3", 0, true}};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i]->BuildIndex(), expected[i].buildIndex);
        EXPECT_EQ(Object(slots[i]->GetGameObject().GetPath() + "/Number").GetComponent<engine::UiText>()->GetText(),
                  expected[i].number);
        EXPECT_EQ(slots[i]->StarsShown(), expected[i].stars);
        EXPECT_EQ(slots[i]->IsLocked(), expected[i].locked);
        EXPECT_FLOAT_EQ(slots[i]->GetTransform().GetLocalScale().x, 1.0f) << "grown by the opening";
    }

    TapSlot(2);
    game.RunFrames(2);
    EXPECT_EQ(e.ActiveBuildIndex(), 3) << "a locked level does not open";
    EXPECT_EQ(Pref("Scene"), 3);

    TapSlot(0);
    game.RunFrames(2);
    EXPECT_EQ(e.ActiveBuildIndex(), 2);
    EXPECT_EQ(Pref("FurthestLevel"), 3) << "going back does not lower the furthest level";
}

TEST_F(LevelSelect, ChoosingAReachedLevelOpensItAsTheLevelToOpenAndKeepsTheLevelNumber) {
    e.GetPrefs().SetInt("LevelNumber", 7);
    e.GetPrefs().SetInt("FurthestLevel", 4);
    Start(3);
    OpenList();
    TapSlot(2);
    EXPECT_EQ(e.ActiveBuildIndex(), 4);
    EXPECT_EQ(Pref("Scene"), 4);
    EXPECT_EQ(Pref("LevelNumber"), 7);
    EXPECT_EQ(Pref("FurthestLevel"), 4);
}

TEST_F(LevelSelect, TheOpenListStopsDrawingAndClosingItGivesDrawingBack) {
    Start(3);
    OpenList();
    game.Play(kSwipe);
    game.RunFrames(30);
    EXPECT_FLOAT_EQ(Ink(), 0.0f);
    EXPECT_EQ(e.FindObjectOfType<::Line>(), nullptr);

    TapObject("LevelCanvas/LevelSelect/List/Close");
    EXPECT_FALSE(List().IsOpen());
    game.Play(kSwipe);
    game.RunFrames(30);
    EXPECT_GT(Ink(), 1.0f);
}

}  // namespace
