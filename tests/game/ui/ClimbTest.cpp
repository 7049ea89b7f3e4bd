/*
 * Plays leaderboard climbs from an old rank to a new one and checks where the rows, labels and
 * list end up. PlayClimb in the fixture shows the screen, runs the routine to its end and records
 * the list height, the counter and the label's colours frame by frame, so the checks here come
 * after it. They rely on a row's object name staying its original rank while its label changes.
 * The last test plays a climb on a second screen whose scroll takes no time.
 */
#include "LeaderboardFixture.h"

#include <algorithm>

namespace {

using uitest::LeaderboardTest;
using Rows = std::vector<std::string>;

class Climb : public LeaderboardTest {
protected:
    // Every row other than the player's shows its name, or one place worse from `pushedFrom` down.
    void ExpectPushedFrom(int pushedFrom) const {
        for (const engine::Transform* t : content->Children()) {
            const std::string& name = t->GetGameObject().GetName();
            // The player's row has no number for a name, and std::stoi would throw on it.
            if (name == "YOU") continue;
            const int rank = std::stoi(name);
            // With `pushedFrom` 97, row 96 still shows 96 while row 97 shows 98 and row 120 shows
            // 121: the player has taken 97 and the rows from there on make room.
            EXPECT_EQ(Label(*t), std::to_string(rank >= pushedFrom ? rank + 1 : rank)) << "row " << name;
        }
    }
    // The list only ever moves down, from `fromRows` to `toRows` (content heights in rows).
    void ExpectListScrolledDown(float fromRows, float toRows) const {
        // Stops here when no frame was recorded, since front() and back() need at least one entry.
        ASSERT_FALSE(listAt.empty());
        EXPECT_NEAR(listAt.front(), fromRows, 1e-3f);
        EXPECT_NEAR(listAt.back(), toRows, 1e-3f);
        // Moving down means a falling height. The small tolerance lets the list rest for some
        // frames without rounding noise counting as a move up.
        for (std::size_t i = 1; i < listAt.size(); ++i) ASSERT_LE(listAt[i], listAt[i - 1] + 1e-4f) << "frame " << i;
    }
    [[nodiscard]] bool CountedMonotonically() const {
        // A repeated number is fine, as the counter may show one rank for several frames; a rise
        // is not.
        for (std::size_t i = 1; i < counted.size(); ++i)
            if (std::stoi(counted[i]) > std::stoi(counted[i - 1])) return false;
        return true;
    }
};

TEST_F(Climb, From120To97TheRowsFrom97DownMoveOneLower) {
    PlayClimb(120, 97);
    engine::RectTransform* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->GetParent(), content) << "dropped into the list";
    // The player is the last child although it stands among the others on screen, so child order
    // does not give the visible order. Shown() sorts by height for that reason.
    EXPECT_EQ(content->GetChild(content->ChildCount() - 1).GetGameObject().GetName(), "YOU");
    EXPECT_EQ(Shown(), (Rows{"94:94@3", "95:95@2", "96:96@1", "YOU:97@0", "97:98@-1", "98:99@-2", "99:100@-3"}));
    ExpectPushedFrom(97);
    ExpectListScrolledDown(12.0f, 15.0f - 26.0f);  // from the laid-out start, 23 rows down
    EXPECT_FLOAT_EQ(player->GetLocalScale().x, 1.0f);
    EXPECT_EQ(player->GetSizeDelta(), content->GetChild(0).GetComponent<engine::RectTransform>()->GetSizeDelta());

    // The counter ran from 120 down to 97, and the text flashed green, yellow, red, then white.
    ASSERT_FALSE(counted.empty());
    EXPECT_EQ(counted.front(), "120");
    EXPECT_EQ(counted.back(), "97");
    EXPECT_TRUE(CountedMonotonically());
    // More than ten frames must show a rank in between, which a counter that jumps to its end
    // would fail.
    EXPECT_GT(std::count_if(counted.begin(), counted.end(), [](const std::string& s) { return s != "120" && s != "97"; }), 10);
    // A colour is recorded only when it differs from the one before. Entry 0 is the colour the
    // text had at the start, and the four checked below follow it.
    ASSERT_EQ(flashes.size(), 5u);
    EXPECT_EQ(flashes[1], (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(flashes[2], (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(flashes[3], (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(flashes[4], (engine::Color{1, 1, 1, 1}));
}

TEST_F(Climb, ToRank2TheScrollStopsAtRank4AndTheRowSlidesUpTwo) {
    PlayClimb(10, 2);
    EXPECT_EQ(Shown(), (Rows{"1:1@3", "YOU:2@2", "2:3@1", "3:4@0", "4:5@-1", "5:6@-2", "6:7@-3"}));
    ExpectPushedFrom(2);
    // The list goes from 12 to 6, six rows for the ranks from 10 to 4. The other two rows are the
    // player's own slide, which leaves it at @2 and not in the middle.
    ExpectListScrolledDown(12.0f, 15.0f - 9.0f);
    EXPECT_EQ(counted.back(), "2");
}

TEST_F(Climb, Rank1StayingAt1DoesNotScrollAndStillDropsAndPushes) {
    PlayClimb(1, 1);
    // The list starts with row 4 level with the player's row, the best the scroll shows.
    EXPECT_EQ(Shown(), (Rows{"YOU:1@3", "1:2@2", "2:3@1", "3:4@0", "4:5@-1"}));
    // Before the drop, rows 1 to 4 stood at 3 to 0. The player takes the place at 3 and each of
    // them goes one lower, so row 3 ends in the middle labelled 4.
    ExpectPushedFrom(1);
    ExpectListScrolledDown(15.0f, 15.0f);  // never moves
    EXPECT_TRUE(std::all_of(counted.begin(), counted.end(), [](const std::string& s) { return s == "1"; }));
}

TEST_F(Climb, AClimbStartedAfterTheScreenCameUpStillStartsWhereTheOldRankIs) {
    // The third argument lets five frames pass between showing the screen and starting the climb;
    // the result must match the test above.
    PlayClimb(1, 1, 5);
    EXPECT_EQ(Shown(), (Rows{"YOU:1@3", "1:2@2", "2:3@1", "3:4@0", "4:5@-1"}));
    ExpectListScrolledDown(15.0f, 15.0f);
}

TEST_F(Climb, AnUnchangedRankOf50DropsOntoItsOwnRowWithoutRelayingTheList) {
    PlayClimb(50, 50);
    EXPECT_EQ(Shown(), (Rows{"47:47@3", "48:48@2", "49:49@1", "YOU:50@0", "50:51@-1", "51:52@-2", "52:53@-3"}));
    // The rank is the same but the player still needs a place, so the old row 50 moves down and
    // reads 51.
    ExpectPushedFrom(50);
    ExpectListScrolledDown(12.0f, 12.0f);
}

TEST_F(Climb, WithNoRowOfTheFinalRankThePlayerShrinksBackWhereItIsAndTheClimbEnds) {
    PlayClimb(100, 150);  // a worse rank: the list never holds a row named 150
    engine::RectTransform* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->GetLocalScale().x, 1.0f);
    // With no row to drop onto, the player keeps its place at the middle of the scroll view,
    // though its scale still returns to 1.
    EXPECT_NEAR(RowsAboveMiddle(*player), 0.0f, 1e-3f) << "left where it floated";
    for (const engine::Transform* t : content->Children()) {
        if (t->GetGameObject().GetName() == "YOU") continue;
        EXPECT_EQ(Label(*t), t->GetGameObject().GetName()) << "no row was pushed";
    }
}

}  // namespace

namespace {

class InstantClimb : public Climb {
protected:
    // Swaps the scene only; the climb and the checks are inherited.
    void SetUp() override { LoadScreen("leaderboard_instant.json"); }
};

TEST_F(InstantClimb, AScrollOfNoDurationJumpsTheCounterToItsEnd) {
    PlayClimb(120, 97);
    EXPECT_EQ(Shown(), (Rows{"94:94@3", "95:95@2", "96:96@1", "YOU:97@0", "97:98@-1", "98:99@-2", "99:100@-3"}));
    // The counter may show the start or the end and nothing between, the opposite of what the
    // timed scroll must do.
    for (const std::string& shown : counted) EXPECT_TRUE(shown == "120" || shown == "97") << shown;
    EXPECT_EQ(counted.back(), "97");
}

}  // namespace
