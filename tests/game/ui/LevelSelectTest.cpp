/*
 * Plays a small level through the level manager, the stored preferences and real taps, and checks
 * what the level list shows and lets through. A test starts the build at a chosen index, may let
 * the level run to its stars, then opens the list and taps slots or plays a swipe. The preferences
 * tie the steps together: best stars, the furthest level and the level to open outlive a scene
 * load, so values that a scene should find must be stored before it starts. Slots begin at build
 * index 3, so slot i stands for build index i + 3.
 */
#include "tests/game/ui/LevelSelectFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>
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

    // The preferences survive the restart, so the second finish is weighed against the 2 stored by
    // the first.
    VornGames::LevelManager::Instance(game.Engine())->RestartLevel();
    game.RunFrames(1);
    // MoveBall looks the ball up by path in the active scene, so it has to follow the frame in
    // which the restart takes effect; a ball moved earlier would belong to the old scene.
    MoveBall("Water2", {-3.5f, -4.0f});  // only one ball over the cup this time
    game.RunFrames(240);
    ASSERT_EQ(Stars(), 1);
    EXPECT_EQ(Pref("BestStars_003"), 2) << "a worse finish keeps the best";
    // Pref answers -1 for a key that was not stored, which tells an untouched level from one
    // finished with 0 stars.
    EXPECT_EQ(Pref("BestStars_004"), -1);
    EXPECT_EQ(Pref("BestStars_002"), -1);
}

TEST_F(LevelSelect, SlotsShowTheLevelsAndLockThosePastTheFurthestReached) {
    e.GetPrefs().SetInt("BestStars_003", 3);
    StartLevel("level_select.json", 4, 4);  // build indices 2-5: the tutorial and three levels
    EXPECT_EQ(Pref("FurthestLevel"), 4) << "opening a level reaches it";
    OpenList();
    const std::vector<UILevelSlot*> slots = List().Slots();
    ASSERT_EQ(slots.size(), 3u) << "one slot per level after the tutorial";
    struct Expected { int buildIndex; const char* number; int stars; bool locked; };
    // The number shown is the build index less 2, so index 5 reads "3". It is locked because 5
    // lies past the furthest level, 4, while index 4 is open with no stars stored.
    const Expected expected[] = {{3, "1", 3, false}, {4, "2", 0, false}, {5, "3", 0, true}};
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
    EXPECT_EQ(e.ActiveBuildIndex(), 4) << "a locked level does not open";
    EXPECT_EQ(Pref("Scene"), 4);

    TapSlot(0);
    game.RunFrames(2);
    EXPECT_EQ(e.ActiveBuildIndex(), 3);
    EXPECT_EQ(Pref("FurthestLevel"), 4) << "going back does not lower the furthest level";
}

TEST_F(LevelSelect, ChoosingAReachedLevelOpensItAsTheLevelToOpenAndKeepsTheLevelNumber) {
    e.GetPrefs().SetInt("LevelNumber", 7);
    // Starting at 3 alone would leave build index 4 unreached and slot 1 locked, so the furthest
    // level is stored first.
    e.GetPrefs().SetInt("FurthestLevel", 4);
    Start(3);
    OpenList();
    TapSlot(1);
    EXPECT_EQ(e.ActiveBuildIndex(), 4);
    EXPECT_EQ(Pref("Scene"), 4);
    EXPECT_EQ(Pref("LevelNumber"), 7);
    EXPECT_EQ(Pref("FurthestLevel"), 4);
}

TEST_F(LevelSelect, TheOpenListStopsDrawingAndClosingItGivesDrawingBack) {
    Start(3);
    OpenList();
    game.Play(kSwipe);
    // Thirty frames outlast the recording, whose last touch comes at frame 21.
    game.RunFrames(30);
    EXPECT_FLOAT_EQ(Ink(), 0.0f);
    EXPECT_EQ(e.FindObjectOfType<::Line>(), nullptr);

    TapObject("LevelCanvas/LevelSelect/List/Close");
    EXPECT_FALSE(List().IsOpen());
    // The same swipe as before, so the open or closed list is what makes the difference in ink.
    game.Play(kSwipe);
    game.RunFrames(30);
    EXPECT_GT(Ink(), 1.0f);
}

}  // namespace

namespace {


TEST_F(LevelSelect, ALockedSlotRefusesVisiblyAndOpensNothing) {
    Start(3);
    OpenList();
    UILevelSlot& locked = *List().Slots().at(1);
    ASSERT_TRUE(locked.IsLocked());
    // The resting place is read before the tap, as the shake moves the slot away from it.
    const engine::Vec2 home = dynamic_cast<engine::RectTransform&>(locked.GetTransform()).GetAnchoredPosition();
    TapSlot(1);
    // With the frame TapSlot adds, this looks four frames after the finger lifts, while the shake
    // and the red flash are still under way.
    game.RunFrames(3);
    EXPECT_EQ(e.ActiveBuildIndex(), 3);
    auto& refusal = *Object("LevelCanvas/LevelSelect/List/Refusal").GetComponent<engine::UiText>();
    EXPECT_TRUE(refusal.GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(refusal.GetText(), "LOCKED: FINISH LEVEL 1 FIRST");
    EXPECT_NE(dynamic_cast<engine::RectTransform&>(locked.GetTransform()).GetAnchoredPosition(), home) << "the slot shakes";
    const engine::Color lock = Object(locked.GetGameObject().GetPath() + "/Lock").GetComponent<engine::Image>()->GetColor();
    EXPECT_GT(lock.r, lock.b) << "the lock flashes red";
    game.RunFrames(150);
    // The comparison is exact: the shake must put the slot back where it was, not merely near it,
    // or repeated refusals could make it drift.
    EXPECT_EQ(dynamic_cast<engine::RectTransform&>(locked.GetTransform()).GetAnchoredPosition(), home) << "and settles back";
    EXPECT_FLOAT_EQ(refusal.GetColor().a, 0.0f) << "the words fade away";
}

TEST_F(LevelSelect, TheBottomBandHidesWhileTheListIsOpenAndTheListDrawsOverTheHud) {
    Start(3);
    engine::GameObject& retry = Object("LevelCanvas/Restart");
    OpenList();
    EXPECT_FALSE(retry.IsActiveSelf()) << "nothing of the bottom band shows over BACK";
    EXPECT_TRUE(Object("LevelCanvas/Sound").IsActiveSelf()) << "the top band stays";
    const engine::Transform& select = Object("LevelCanvas/LevelSelect").GetTransform();
    // Later siblings draw over earlier ones, so the last index under the parent puts the list on
    // top of the rest of the canvas.
    EXPECT_EQ(select.GetSiblingIndex(), static_cast<int>(select.GetParent()->Children().size()) - 1);
    TapObject("LevelCanvas/LevelSelect/List/Close");
    EXPECT_TRUE(retry.IsActiveSelf());
}

TEST_F(LevelSelect, TheListScrollsOnlyWhenItsRowsDoNotFit) {
    Start(3);
    OpenList();
    auto& content = *Object("LevelCanvas/LevelSelect/List/Scroll/Content").GetComponent<engine::RectTransform>();
    // A finger on the first slot, pushed 150 px up.
    const auto drag = [&] {
        // The touch points are worked out anew at each call, since resizing the scroll area may
        // move the slots. A slot at y 1000 gives touches at 1000, 1060 and 1150.
        game.RunFrames(1);  // the layout places the slots
        const engine::Vec3 at = List().Slots().at(0)->GetTransform().GetPosition();
        return fmt::format(R"({{"frames": [
            {{"frame": 0, "touches": [{{"id": 0, "phase": "Began", "x": {0}, "y": {1}}}]}},
            {{"frame": 2, "touches": [{{"id": 0, "phase": "Moved", "x": {0}, "y": {2}}}]}},
            {{"frame": 4, "touches": [{{"id": 0, "phase": "Moved", "x": {0}, "y": {3}}}]}},
            {{"frame": 6, "touches": [{{"id": 0, "phase": "Ended", "x": {0}, "y": {3}}}]}}]}})",
                           at.x, at.y, at.y + 60.0f, at.y + 150.0f);
    };
    const float start = content.GetAnchoredPosition().y;
    game.Play(drag());
    game.RunFrames(60);
    EXPECT_FLOAT_EQ(content.GetAnchoredPosition().y, start) << "one row fits: nothing to scroll";
    EXPECT_EQ(e.ActiveBuildIndex(), 3) << "a drag is no press";

    auto& scroll = *Object("LevelCanvas/LevelSelect/List/Scroll").GetComponent<engine::RectTransform>();
    // A row of 190 in a height of 120 overflows by 70, which leaves room for the scroll of more
    // than 50 expected below.
    scroll.SetSizeDelta({scroll.GetSizeDelta().x, 120.0f});  // a row of 190 no longer fits
    game.Play(drag());
    game.RunFrames(60);
    EXPECT_GT(content.GetAnchoredPosition().y, start + 50.0f) << "the rows scroll up under the finger";
    EXPECT_EQ(e.ActiveBuildIndex(), 3);
}

}  // namespace
