#pragma once
// The leaderboard screen of assets/templates/Leaderboard.json in a small scene,
// shown the way a level's end shows it, with what a player reads off it: the
// rows top to bottom, their rank labels and where they stand on the screen.

#include "tests/support/GameHarness.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/ContentScroller.h"
#include "game/ui/FakeLeaderboard.h"
#include "game/ui/UIRankSlot.h"
#include "game/ui/UIRankSlotsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace uitest {

class LeaderboardTest : public ::testing::Test {
protected:
    static constexpr float kRow = 150.0f;  // height of the row template

    gametest::GameHarness game;
    engine::GameObject* screen = nullptr;
    VornGames::UIRankSlotsManager* slots = nullptr;
    VornGames::FakeLeaderboard* leaderboard = nullptr;
    engine::RectTransform* scroll = nullptr;
    engine::RectTransform* viewport = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<std::string> counted;   // the player's rank label, frame by frame of the climb
    std::vector<engine::Color> flashes; // its colours, in the order they came
    std::vector<float> listAt;          // the content's height, in rows, frame by frame

    void SetUp() override { LoadScreen("leaderboard.json"); }

    // Loads a fixture of tests/game/ui/fixtures holding the leaderboard screen, inactive.
    void LoadScreen(const std::string& fixture) {
        ASSERT_TRUE(game.Load(gametest::FixturePath("game/ui/fixtures/" + fixture)));
        game.RunFrames(1);
        leaderboard = game.Engine().FindObjectOfType<VornGames::FakeLeaderboard>(true);
        ASSERT_NE(leaderboard, nullptr);
        screen = &leaderboard->GetGameObject();
        slots = screen->GetComponent<VornGames::UIRankSlotsManager>();
        scroll = Rect("Scroll");
        viewport = Rect("Scroll/Viewport");
        content = Rect("Scroll/Viewport/Content");
    }

    engine::RectTransform* Rect(const char* path) const {
        return dynamic_cast<engine::RectTransform*>(screen->GetTransform().Find(path));
    }

    // Shows the screen and plays the whole climb, as the level's end does (at
    // once, or some frames after the screen came up).
    void PlayClimb(int oldRank, int newRank, int framesShownBefore = 0) {
        screen->SetActive(true);
        game.RunFrames(framesShownBefore);
        const engine::RoutineHandle run = leaderboard->StartRoutine(leaderboard->StartFakeLeaderboardCO(oldRank, newRank));
        ASSERT_TRUE(run);
        int frames = 0;
        while (game.Engine().GetRoutines().IsRunning(run) && frames < 1200) {
            game.RunFrames(1);
            ++frames;
            listAt.push_back(content->GetAnchoredPosition().y / kRow);
            if (const engine::RectTransform* player = Player()) {
                counted.push_back(Label(*player));
                const engine::Color c = slots->PlayerSlot()->RankText()->GetColor();
                if (flashes.empty() || !(flashes.back() == c)) flashes.push_back(c);
            }
        }
        ASSERT_LT(frames, 1200) << "the climb never ended";
        game.RunFrames(10);  // the rows pushed down reach their places
    }

    // The player's row: where it floats over the list.
    [[nodiscard]] engine::RectTransform* Player() const {
        const VornGames::UIRankSlot* player = slots->PlayerSlot().Get();
        return player ? dynamic_cast<engine::RectTransform*>(&player->GetTransform()) : nullptr;
    }

    // The text of a label below a row ("Nickname").
    [[nodiscard]] static std::string TextOf(const engine::Transform& row, const char* child) {
        const engine::Transform* t = row.Find(child);
        const auto* label = t ? t->GetGameObject().GetComponent<engine::UiText>() : nullptr;
        return label ? label->GetText() : "?";
    }

    [[nodiscard]] static std::string Label(const engine::Transform& row) {
        const auto* slot = row.GetGameObject().GetComponent<VornGames::UIRankSlot>();
        return slot && slot->RankText() ? slot->RankText()->GetText() : "?";
    }

    // Rows of the content (names or rank labels) from the first child to the last.
    [[nodiscard]] std::vector<std::string> ChildNames() const {
        std::vector<std::string> out;
        for (const engine::Transform* t : content->Children()) out.push_back(t->GetGameObject().GetName());
        return out;
    }
    [[nodiscard]] std::vector<std::string> ChildLabels() const {
        std::vector<std::string> out;
        for (const engine::Transform* t : content->Children()) out.push_back(Label(*t));
        return out;
    }

    // Height of a row above the scroll view's middle, in rows.
    [[nodiscard]] float RowsAboveMiddle(const engine::Transform& row) const {
        return (row.GetPosition().y - scroll->GetPosition().y) / kRow;
    }

    // What the viewport shows, top to bottom: "<name>:<label>@<rows above the
    // middle>"; a row off the whole-row grid is marked "@off".
    [[nodiscard]] std::vector<std::string> Shown() const {
        const auto corners = viewport->GetWorldCorners();
        std::vector<std::pair<float, std::string>> rows;
        for (const engine::Transform* t : content->Children()) {
            const float y = t->GetPosition().y;
            if (y < corners[0].y || y > corners[1].y) continue;
            const float at = RowsAboveMiddle(*t);
            const bool onGrid = std::fabs(at - std::round(at)) < 0.01f;
            const std::string place = onGrid ? std::to_string(static_cast<int>(std::lround(at))) : "off";
            rows.emplace_back(y, t->GetGameObject().GetName() + ":" + Label(*t) + "@" + place);
        }
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> out;
        for (auto& row : rows) out.push_back(std::move(row.second));
        return out;
    }
};

}  // namespace uitest
