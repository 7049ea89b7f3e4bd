/*
 * Builds the leaderboard's rows around an old rank and moves the list by hand to see rows reused.
 * Show has to run first: it activates the screen, hands the rank to Init and lets the list settle.
 * Thirty rows are made, from 26 ranks above the old one to 3 below it, and the content's children
 * run from the top row to the bottom one. Object names and rank labels are compared separately,
 * since a reused row must change both.
 */
#include "LeaderboardFixture.h"

#include "engine/render/ShapePainter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/ui/UIRankSlot.h"

#include <set>

namespace {

using uitest::LeaderboardTest;

// Both ends are included and may be negative: Ranks(-16, 13) gives 30 strings.
std::vector<std::string> Ranks(int first, int last) {
    std::vector<std::string> out;
    for (int r = first; r <= last; ++r) out.push_back(std::to_string(r));
    return out;
}

class RankSlots : public LeaderboardTest {
protected:
    void Show(int oldRank) {
        screen->SetActive(true);
        slots->Init(oldRank);
        game.RunFrames(2);  // the screen's first frame puts the list at its start
    }
    // Takes fractions of a row, so a test can stop between two rows. The frame afterwards lets the
    // list move the rows that have left the bottom.
    void MoveListDown(float rows) {
        engine::Vec2 p = content->GetAnchoredPosition();
        p.y -= rows * kRow;
        content->SetAnchoredPosition(p);
        game.RunFrames(1);
    }
};

TEST_F(RankSlots, OldRank100BuildsRows74To103WithThePlayerFloatingOnRow100) {
    Show(100);
    EXPECT_EQ(slots->LowestRank(), 103);
    EXPECT_EQ(ChildNames(), Ranks(74, 103));
    EXPECT_EQ(ChildLabels(), Ranks(74, 103));
    // The viewport shows seven rows with the old rank's row in the middle, level with the player's row.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"97:97@3", "98:98@2", "99:99@1", "100:100@0", "101:101@-1",
                                                 "102:102@-2", "103:103@-3"}));

    engine::RectTransform* player = Player();
    ASSERT_NE(player, nullptr);
    // As a child of the scroll object and not of the content, the player's row stays in place
    // while the list moves and is never among the rows reused.
    EXPECT_EQ(player->GetParent(), scroll) << "floats over the list, outside the content";
    EXPECT_EQ(player->GetGameObject().GetName(), "YOU");
    EXPECT_NEAR(RowsAboveMiddle(*player), 0.0f, 1e-3f);
    EXPECT_EQ(Label(*player), "100");
    EXPECT_EQ(TextOf(*player, "Nickname"), "YOU");
    const auto* flag = player->Find("Flag")->GetGameObject().GetComponent<engine::Image>();
    ASSERT_TRUE(flag->GetSprite());
    EXPECT_EQ(flag->GetSprite()->flag, "WORLD");
    const engine::Color tint = player->GetGameObject().GetComponent<engine::Image>()->GetColor();
    EXPECT_FLOAT_EQ(tint.r, 1.0f);
    EXPECT_FLOAT_EQ(tint.g, 170.0f / 255.0f);
    EXPECT_FLOAT_EQ(tint.b, 170.0f / 255.0f);
    EXPECT_FLOAT_EQ(tint.a, 1.0f);
    EXPECT_FLOAT_EQ(player->GetRect().width, viewport->GetRect().width);
    std::vector<engine::Graphic*> graphics;
    player->GetGameObject().GetComponentsInChildren(graphics, true);
    ASSERT_FALSE(graphics.empty());
    // No graphic of the floating row may take part in masking, or the list's mask could cut it.
    for (const engine::Graphic* g : graphics) EXPECT_FALSE(g->IsMaskable()) << g->Describe();
}

TEST_F(RankSlots, RivalsGetRandomFlagsAndNicknames) {
    Show(100);
    std::set<std::string> flags, names;
    for (engine::Transform* row : content->Children()) {
        const auto* flag = row->Find("Flag")->GetGameObject().GetComponent<engine::Image>();
        ASSERT_TRUE(flag->GetSprite());
        EXPECT_TRUE(engine::IsKnownFlag(flag->GetSprite()->flag)) << flag->GetSprite()->flag;
        flags.insert(flag->GetSprite()->flag);
        names.insert(TextOf(*row, "Nickname"));
    }
    // Flags and names are random and may repeat among the 30 rows, so the bounds ask for variety
    // and not for distinct values.
    EXPECT_GT(flags.size(), 5u);
    EXPECT_GT(names.size(), 20u);
    EXPECT_EQ(names.count(""), 0u);
}

TEST_F(RankSlots, OldRank10StartsTheListAtMinus16) {
    // 10 - 26 = -16 and 10 + 3 = 13: the list keeps its thirty rows and does not stop at rank 1.
    Show(10);
    EXPECT_EQ(ChildNames(), Ranks(-16, 13));
    EXPECT_EQ(ChildLabels(), Ranks(-16, 13));
    EXPECT_EQ(Label(*Player()), "10");
}

TEST_F(RankSlots, RowsLeavingTheBottomComeBackOnTopAs73Then72) {
    Show(100);
    // Row 103 starts 3 rows under the middle and ends 15.5 under it. Row 102 is then at 14.5,
    // still inside the margin, so exactly one row is reused; the next whole row down sends 102
    // after it.
    MoveListDown(12.5f);  // row 103 goes past the margin, 15 rows under the middle
    EXPECT_EQ(ChildNames().front(), "73");
    EXPECT_EQ(ChildLabels().front(), "73");
    EXPECT_EQ(ChildNames().back(), "102");
    MoveListDown(1.0f);
    EXPECT_EQ(ChildNames().front(), "72");
    EXPECT_EQ(ChildLabels().front(), "72");
    EXPECT_EQ(ChildNames()[1], "73");
    // The reused row must sit one row height above its neighbour, with no gap or overlap.
    EXPECT_NEAR(RowsAboveMiddle(content->GetChild(0)) - RowsAboveMiddle(content->GetChild(1)), 1.0f, 1e-3f);
}

TEST_F(RankSlots, DecreaseRankByOneCountsWholeNumbersOnly) {
    Show(100);
    auto* slot = content->GetChild(0).GetGameObject().GetComponent<VornGames::UIRankSlot>();
    struct Case {
        const char* before;
        const char* after;
    };
    // Going down by one adds 1, as a larger number is a worse rank. Spaces around the number and a
    // single plus sign are accepted. Text that is no whole number stays as it was, and so does the
    // largest int, which has no successor, and a number too big for an int.
    const Case cases[] = {
        {"57", "58"}, {"-1", "0"}, {"0", "1"}, {" 8 ", "9"}, {"+5", "6"},
        {"abc", "abc"}, {"", ""}, {"12a", "12a"}, {"1.5", "1.5"}, {"+-5", "+-5"},
        {"2147483647", "2147483647"}, {"99999999999", "99999999999"},
    };
    for (const Case& c : cases) {
        slot->RankText()->SetText(c.before);
        slot->DecreaseRankByOne();
        EXPECT_EQ(slot->RankText()->GetText(), c.after) << "from \"" << c.before << "\"";
    }
    EXPECT_EQ(slot->GetGameObject().GetName(), "74") << "the row keeps its name";
}

class BlankRankSlots : public RankSlots {
protected:
    // Replaces the inherited SetUp, so this fixture is loaded instead of the usual one.
    void SetUp() override { LoadScreen("leaderboard_blank.json"); }
};

TEST_F(BlankRankSlots, NoNicknamesAndNoFlagsGiveBlankRows) {
    Show(100);
    EXPECT_EQ(ChildNames(), Ranks(74, 103));
    for (engine::Transform* row : content->Children()) {
        const auto* flag = row->Find("Flag")->GetGameObject().GetComponent<engine::Image>();
        EXPECT_FALSE(flag->IsEnabled()) << "no flag drawn";
        EXPECT_EQ(TextOf(*row, "Nickname"), "");
    }
    // Reusing a row has to work without flags and nicknames to draw from.
    MoveListDown(12.5f);
    EXPECT_EQ(ChildNames().front(), "73");
}

}  // namespace
