/*
 * Checks where a vertical layout group puts its rows, how a size fitter sizes the content around
 * them, and when in a frame this happens. The fixture builds a content rect at the top left of the
 * screen with three rows 100 high; the tests run frames and compare exact positions. Layout is
 * expected after the frame's hooks and tweens, provided the frame is drawn or a finger is down, or
 * at once when it is forced.
 */
#include "UiFixture.h"

#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

namespace {

using engine::RectTransform;
using engine::Vec2;

// Adds a row in its per-frame hook and notes where the row stood right then.
struct RowAdder : engine::Component {
    // Must be set before the component's first Update, since calling an empty std::function
    // throws.
    std::function<RectTransform&()> add;
    bool once = true;
    // Starts at 1, so the 0 the test expects can only come from a row that was really read.
    float yWhenAdded = 1.0f;
    RectTransform* added = nullptr;
    void Update() override {
        if (!once) return;
        once = false;
        added = &add();
        yWhenAdded = added->GetAnchoredPosition().y;
    }
};

class Layout : public uitest::UiTest {
protected:
    RectTransform* content = nullptr;
    engine::VerticalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> rows;

    // Frames are drawn (a headless renderer that keeps them), so each is laid out.
    engine::Renderer& renderer = engine.AddSubsystem<engine::Renderer>();

    void SetUp() override {
        // The height starts at 0 and is left to the fitter, so a height read later was worked out
        // from rows, spacing and padding.
        content = &Rect("Content", nullptr, {{0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 0}});
        group = &content->GetGameObject().AddComponent<engine::VerticalLayoutGroup>();
        group->SetSpacing(10);
        group->SetPadding({0, 0, 20, 20});
        content->GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
        for (int i = 0; i < 3; ++i) rows.push_back(&AddRow());
    }
    RectTransform& AddRow() { return Rect("Row", content, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 100}}); }
};

TEST_F(Layout, RowsStackTopDownAndTheContentFitsThem) {
    engine.RunFrame();
    // Row centres, measured from the top left: 20 + 50 = 70, then 100 + 10 more per row. The
    // height is 20 + 3 * 100 + 2 * 10 + 20 = 360.
    EXPECT_EQ(rows[0]->GetAnchoredPosition(), (Vec2{200, -70}));
    EXPECT_EQ(rows[1]->GetAnchoredPosition(), (Vec2{200, -180}));
    EXPECT_EQ(rows[2]->GetAnchoredPosition(), (Vec2{200, -290}));
    EXPECT_FLOAT_EQ(content->GetRect().height, 360);
    EXPECT_FLOAT_EQ(rows[2]->GetPosition().y, 2340 - 290) << "placed on the screen from the top";

    rows[1]->GetGameObject().SetActive(false);
    engine.RunFrame();
    EXPECT_EQ(rows[2]->GetAnchoredPosition(), (Vec2{200, -180})) << "an inactive row takes no place";
    EXPECT_FLOAT_EQ(content->GetRect().height, 250);
}

TEST_F(Layout, RunsAfterTweensAndBeforeDrawingInTheSameFrame) {
    engine.RunFrame();
    engine::tween::DoSizeDelta(*rows[0], {400, 200}, 0.1f).SetEase(engine::Ease::Linear);
    for (int frame = 1; frame <= 6; ++frame) {
        engine.RunFrame();
        const float h = rows[0]->GetRect().height;
        // The tween changes row 0 in this same frame; a layout run before the tweens would leave
        // row 1 one step behind.
        EXPECT_FLOAT_EQ(rows[1]->GetAnchoredPosition().y, -(20 + h + 10 + 50)) << "frame " << frame;
    }
    EXPECT_FLOAT_EQ(rows[0]->GetRect().height, 200);

    auto& adder = engine.CreateObject("Adder").AddComponent<RowAdder>();
    adder.add = [this]() -> RectTransform& { return AddRow(); };
    engine.RunFrame();  // its first frame
    engine.RunFrame();
    ASSERT_NE(adder.added, nullptr);
    EXPECT_FLOAT_EQ(adder.yWhenAdded, 0) << "not laid out while the frame's hooks run";
    EXPECT_FLOAT_EQ(adder.added->GetAnchoredPosition().y, -(20 + 200 + 10 + 100 + 10 + 100 + 10 + 50));
}

TEST_F(Layout, WaitsWhileNothingIsDrawnUntilAFingerNeedsIt) {
    renderer.SetFramesWanted(false);
    engine.RunFrames(2);
    EXPECT_EQ(rows[2]->GetAnchoredPosition(), Vec2{}) << "a frame nobody sees is not laid out";
    fingers.Down(0, {540, 2000});
    engine.RunFrame();
    EXPECT_EQ(rows[2]->GetAnchoredPosition(), (Vec2{200, -290})) << "a finger reads the UI laid out";
    fingers.Up(0, {540, 2000});
    engine.RunFrame();
    renderer.SetFramesWanted(true);
    RectTransform& late = AddRow();
    engine.RunFrame();
    EXPECT_EQ(late.GetAnchoredPosition(), (Vec2{200, -400})) << "and a drawn frame is laid out again";
}

TEST_F(Layout, CanBeForcedAtOnce) {
    engine.RunFrame();
    RectTransform& late = AddRow();
    EXPECT_EQ(late.GetAnchoredPosition(), Vec2{});
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    // Fourth row: 20 + 3 * 110 + 50 = 400. The height is 20 + 4 * 100 + 3 * 10 + 20 = 470, with no
    // frame run since the row was added.
    EXPECT_EQ(late.GetAnchoredPosition(), (Vec2{200, -400}));
    EXPECT_FLOAT_EQ(content->GetRect().height, 470);

    group->SetEnabled(false);
    RectTransform& loose = AddRow();
    engine.RunFrame();
    EXPECT_EQ(loose.GetAnchoredPosition(), Vec2{}) << "a switched-off group places nothing";
}

}  // namespace
