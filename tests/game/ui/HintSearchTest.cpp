// A level without a recorded solution (here one opened from a file) asks the
// program's hint search: the "?" reads "..." while it looks, then the first
// stroke found shows as the ghost, or a note says nothing was found. The
// search is scripted here; the program's own (the solver) has its tests in
// tests/app/solve.

#include "tests/game/ui/LevelSelectFixture.h"

#include "engine/render/LineRenderer.h"
#include "engine/ui/UiText.h"
#include "game/ui/HintNote.h"
#include "game/ui/HintSearch.h"
#include "game/ui/HintStroke.h"
#include "game/ui/UIHintButton.h"

namespace {

using VornGames::HintLevel;
using VornGames::HintSearch;

// Answers after a set number of looks, as a search running elsewhere would.
class ScriptedSearch final : public HintSearch {
public:
    State answer = State::Found;
    int looksBeforeAnswer = 30;
    std::vector<HintLevel> requests;

    void Request(const HintLevel& level) override { requests.push_back(level); }
    [[nodiscard]] State StateOf(const HintLevel& level) const override {
        if (requests.empty() || !(requests.back() == level)) return State::None;
        return ++looks_ > looksBeforeAnswer ? answer : State::Searching;
    }
    [[nodiscard]] engine::TouchTimeline Hint(const HintLevel&) const override {
        return answer == State::Found ? engine::TouchTimeline::Parse(uitest::kSwipe, "swipe") : engine::TouchTimeline();
    }

private:
    mutable int looks_ = 0;
};

class HintSearchFixture : public uitest::LevelSelect {
protected:
    // The fixture level again, as a level from a file: build index -1, no solution to read.
    void StartFromFile(bool withSearch) {
        Start(3);
        if (withSearch) search = &e.AddSubsystem<ScriptedSearch>();
        auto& loader = *e.GetSubsystem<engine::data::DataLoader>();
        ASSERT_TRUE(e.LoadSceneNow(loader.SceneFileOutside(Fixture("level_select.json")), -1));
        game.RunFrames(2);
    }
    std::string Label() { return The<VornGames::UIHintButton>().GetGameObject().GetComponentInChildren<engine::UiText>()->GetText(); }

    ScriptedSearch* search = nullptr;
};

TEST_F(HintSearchFixture, FoundShowsTheFirstStrokeOfTheSolutionAsTheGhost) {
    StartFromFile(true);
    auto& hint = The<VornGames::UIHintButton>();
    ASSERT_TRUE(hint.GetGameObject().IsActiveInHierarchy()) << "a level from a file has a hint button";
    TapObject("LevelCanvas/Hint");
    ASSERT_EQ(search->requests.size(), 1u);
    EXPECT_EQ(search->requests[0].buildIndex, -1);
    EXPECT_EQ(search->requests[0].sceneName, "level_select");
    EXPECT_TRUE(hint.Waiting());
    EXPECT_EQ(Label(), VornGames::UIHintButton::kSearching);
    EXPECT_FALSE(hint.Ghost());
    TapObject("LevelCanvas/Hint");
    EXPECT_EQ(search->requests.size(), 1u) << "a second press while it looks asks nothing more";
    game.RunFrames(30);
    ASSERT_TRUE(hint.Ghost());
    EXPECT_FALSE(hint.Waiting());
    EXPECT_EQ(Label(), "?");
    EXPECT_EQ(hint.Ghost()->GetComponent<engine::LineRenderer>()->GetPositionCount(), 5) << "the first stroke only";
    game.RunFrames(130);
    EXPECT_FALSE(hint.Ghost());
    TapObject("LevelCanvas/Hint");
    EXPECT_TRUE(hint.Ghost()) << "the hint found is kept for the next press";
    EXPECT_EQ(search->requests.size(), 1u);
}

TEST_F(HintSearchFixture, NothingFoundSaysSoAndFades) {
    StartFromFile(true);
    search->answer = HintSearch::State::NothingFound;
    search->looksBeforeAnswer = 3;
    TapObject("LevelCanvas/Hint");
    game.RunFrames(3);
    auto& hint = The<VornGames::UIHintButton>();
    EXPECT_FALSE(hint.Ghost());
    EXPECT_EQ(Label(), "?");
    const auto* note = e.FindObjectOfType<VornGames::HintNote>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetComponent<engine::UiText>()->GetText(), VornGames::UIHintButton::kNothingFound);
    game.RunFrames(121);
    EXPECT_EQ(e.FindObjectOfType<VornGames::HintNote>(), nullptr) << "gone after its two seconds";
}

TEST_F(HintSearchFixture, WithoutASearchAPressShowsNothing) {
    StartFromFile(false);
    TapObject("LevelCanvas/Hint");
    game.RunFrames(5);
    auto& hint = The<VornGames::UIHintButton>();
    EXPECT_FALSE(hint.Waiting());
    EXPECT_FALSE(hint.Ghost());
    EXPECT_EQ(Label(), "?");
    EXPECT_EQ(e.FindObjectOfType<VornGames::HintNote>(), nullptr);
}

}  // namespace
