/*
 * Tests an endless list that lifts rows from its bottom to its top as the content moves down.
 * SetUp builds 30 rows of 100 units centred on the view, and the tests move the content by hand
 * and run a frame so that the list can react. For each lifted row an event is raised first, and
 * Renamer answers it by logging the row and giving it the next rank. Names and positions together
 * then show how many rows moved, in which order, and whether gaps were left.
 */
#include "UiFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/InfiniteScroll.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <string>
#include <vector>

namespace {

using engine::RectTransform;
using engine::Vec2;

// Renames the content's last row to the next better rank, as a leaderboard does.
struct Renamer : engine::Component {
    engine::Handle<RectTransform> content;
    engine::Handle<RectTransform> view;
    int next = 99;
    std::vector<std::string> log;  // "<name>@<y in the view>" of the last row at each event
    // Relies on being called before the row is lifted: it takes the last child to be the row in
    // question. Called after the lift, it would rename the wrong row.
    void Shifted() {
        engine::Transform& last = content->GetChild(content->ChildCount() - 1);
        const float y = view->InverseTransformPoint(last.GetPosition()).y;
        // The cast drops the fraction towards zero, so a position such as -1510.0 is logged as
        // -1510.
        log.push_back(last.GetGameObject().GetName() + "@" + std::to_string(static_cast<int>(y)));
        // Uses the value and then lowers it: 99 for the first row lifted, 98 for the second.
        last.GetGameObject().SetName(std::to_string(next--));
    }
};

class Endless : public uitest::UiTest {
protected:
    static constexpr int kRows = 30;
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    engine::InfiniteScroll* endless = nullptr;
    Renamer* renamer = nullptr;

    // The order matters: the rows exist before the scroll components are added, a frame runs
    // before Init so that the layout can place them, and the renamer subscribes before a test
    // moves anything.
    void SetUp() override {
        view = &Rect("Scroll", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {800, 1000}});
        RectTransform& viewport = Rect("Viewport", view, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {}});
        // The list's middle level with the view's pivot: its top is 15 rows up.
        content = &Rect("Content", &viewport, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 1000}, {0, 0}});
        content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>().SetChildControlWidth(true);
        content->GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
        for (int rank = 100; rank < 100 + kRows; ++rank) Rect(std::to_string(rank), content, {{}, {}, {0.5f, 0.5f}, {}, {800, 100}});

        auto& scroll = view->GetGameObject().AddComponent<engine::ScrollRect>();
        scroll.SetContent(content);
        scroll.SetViewport(&viewport);
        // Unrestricted, without inertia or dragging, the content is moved by MoveContentBy alone
        // and is not pulled back to the view's edges.
        scroll.SetMovementType(engine::MovementType::Unrestricted);
        scroll.SetInertia(false);
        scroll.SetDraggable(false);
        endless = &view->GetGameObject().AddComponent<engine::InfiniteScroll>();
        renamer = &engine.CreateObject("Renamer").AddComponent<Renamer>();
        renamer->content = content;
        renamer->view = view;
        engine.RunFrame();
        endless->Init();
        endless->OnSlotShifted.Subscribe(renamer, &Renamer::Shifted);
        engine.RunFrame();
    }

    // Negative values move the content down, which is the direction that pushes rows past the
    // lower margin.
    void MoveContentBy(float dy) {
        const Vec2 p = content->GetAnchoredPosition();
        content->SetAnchoredPosition({p.x, p.y + dy});
        engine.RunFrame();
    }

    // Child names top to bottom, and whether the rows stand 100 apart in that order.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (engine::Transform* t : content->Children()) out.push_back(t->GetGameObject().GetName());
        return out;
    }
    void ExpectNoGap() const {
        for (int i = 0; i + 1 < content->ChildCount(); ++i) {
            // Measured in the view's space, so the result does not depend on where the content
            // itself has been moved.
            const float upper = view->InverseTransformPoint(content->GetChild(i).GetPosition()).y;
            const float lower = view->InverseTransformPoint(content->GetChild(i + 1).GetPosition()).y;
            EXPECT_NEAR(upper - lower, 100.0f, 1e-2f) << "between children " << i << " and " << i + 1;
        }
        const float bottom = view->InverseTransformPoint(content->GetChild(kRows - 1).GetPosition()).y;
        EXPECT_GE(bottom, -1500.0f) << "no row is left past the margin";
    }
    // The names expected from top to bottom when the top row has rank `first`.
    static std::vector<std::string> Ranks(int first) {
        std::vector<std::string> out;
        for (int i = 0; i < kRows; ++i) out.push_back(std::to_string(first + i));
        return out;
    }
};

TEST_F(Endless, RaisesItsEventFirstThenMovesTheBottomRowToTheTop) {
    EXPECT_EQ(Names(), Ranks(100));
    EXPECT_FALSE(endless->HasMeasured()) << "measured on the first movement";
    MoveContentBy(-40.0f);  // the bottom row reaches -1490: still inside
    EXPECT_TRUE(endless->HasMeasured());
    EXPECT_FLOAT_EQ(endless->Spacing(), 100.0f);
    // Half the length of the list: 30 * 100 / 2.
    EXPECT_FLOAT_EQ(endless->Margin(), 1500.0f);
    EXPECT_TRUE(renamer->log.empty());

    // 60 down in all, which takes the bottom row from -1450 to -1510, past the margin.
    MoveContentBy(-20.0f);
    // At the event the row is still the last child, still below the margin.
    EXPECT_EQ(renamer->log, (std::vector<std::string>{"129@-1510"}));
    EXPECT_EQ(Names(), Ranks(99)) << "renamed, lifted, and now the first child";
    // Lifted by the length of the whole list: -1510 + 3000 = 1490.
    EXPECT_NEAR(view->InverseTransformPoint(content->GetChild(0).GetPosition()).y, 1490.0f, 1e-2f);
    ExpectNoGap();
}

TEST_F(Endless, AJumpOfManyRowsInOneFrameLeavesNoGap) {
    MoveContentBy(-4500.0f);  // 45 rows: more than the whole list in one frame
    // The bottom row lands at -5950 and each lift raises the bottom by 100, so 45 lifts bring it
    // to -1450. The names handed out run from 99 down to 55, and 15 of the 30 rows are renamed
    // twice.
    EXPECT_EQ(renamer->log.size(), 45u);
    EXPECT_EQ(Names(), Ranks(55));
    ExpectNoGap();

    // One more row down puts the bottom at -1550, so exactly one lift follows and takes the next
    // name.
    MoveContentBy(-100.0f);
    EXPECT_EQ(Names().front(), "54");
    ExpectNoGap();
}

TEST_F(Endless, ARowJoiningContentThatNeverMovedDoesNotReLayTheRows) {
    std::vector<Vec2> before;
    for (engine::Transform* t : content->Children()) before.push_back(t->GetPosition().XY());
    const float height = content->GetRect().height;

    // A floating row dropped into the list, keeping its place on the screen.
    RectTransform& player = Rect("YOU", view, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {800, 100}});
    const Vec2 playerAt = player.GetPosition().XY();
    // Keeps the world position and makes the player the last child, so the original rows still
    // have the indexes 0 to 29 used below.
    player.SetParent(content, true);
    // Several frames, to give a layout pass the chance to move something if the new child had set
    // one off.
    engine.RunFrames(3);

    EXPECT_EQ(player.GetPosition().XY(), playerAt);
    // Compared exactly: a row that was laid out again in nearly the same place would fail too.
    for (int i = 0; i < kRows; ++i) EXPECT_EQ(content->GetChild(i).GetPosition().XY(), before[static_cast<std::size_t>(i)]);
    EXPECT_FLOAT_EQ(content->GetRect().height, height);
    EXPECT_TRUE(renamer->log.empty());
}

}  // namespace
