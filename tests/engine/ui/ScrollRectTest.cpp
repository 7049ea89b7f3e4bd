/*
 * Tests a scroll view of 400 by 600 whose content is 2000 high. A finger, a tween or a component's
 * hook moves the content, the scroll rect looks at it once in the frame, and a listener collects
 * the y it finds at each onValueChanged. The content's y grows as it moves up, so clamped
 * scrolling runs from 0 to 1400. A frame lasts a sixtieth of a second, so 0.1 seconds take six.
 */
#include "UiFixture.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"

#include <vector>

namespace {

using engine::RectTransform;
using engine::Vec2;

// Notes the content's y at each report.
struct MoveListener : engine::Component {
    engine::Handle<RectTransform> content;
    std::vector<float> reports;
    // Ignores the value passed in and reads the position itself, so a report sent before the
    // frame's last write would show up as a wrong number.
    void Moved(Vec2) { reports.push_back(content->GetAnchoredPosition().y); }
};

// Moves the content in its per-frame hook, there and back when asked.
struct Nudger : engine::Component {
    engine::Handle<RectTransform> content;
    // 0 means idle. Update puts it back to 0, so one assignment moves the content in one frame
    // only.
    float by = 0.0f;
    bool andBack = false;
    void Update() override {
        if (by == 0.0f) return;
        Vec2 p = content->GetAnchoredPosition();
        content->SetAnchoredPosition({p.x, p.y + by});
        if (andBack) content->SetAnchoredPosition(p);
        by = 0.0f;
    }
};

class Scrolling : public uitest::UiTest {
protected:
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    MoveListener* listener = nullptr;

    void SetUp() override {
        view = &Rect("Scroll", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 600}});
        view->GetGameObject().AddComponent<engine::Image>();
        view->GetGameObject().AddComponent<engine::RectMask2D>();
        // Anchored to the view's top edge with its pivot at its own top, so y = 0 lines up the two
        // tops.
        content = &Rect("Content", view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000}});
        scroll = &view->GetGameObject().AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        listener = &engine.CreateObject("Listener").AddComponent<MoveListener>();
        listener->content = content;
        scroll->onValueChanged.Subscribe(listener, &MoveListener::Moved);
    }
};

TEST_F(Scrolling, ReportsOncePerFrameAfterTweensOnlyWhenTheContentMoved) {
    // Without limits or inertia, only the nudger and the tween move the content in this test.
    scroll->SetMovementType(engine::MovementType::Unrestricted);
    scroll->SetInertia(false);
    engine.RunFrame();
    engine.RunFrame();
    EXPECT_TRUE(listener->reports.empty()) << "nothing moved";

    auto& nudger = engine.CreateObject("Nudger").AddComponent<Nudger>();
    nudger.content = content;
    engine.RunFrame();  // the nudger's first frame
    nudger.by = 30.0f;
    // The tween takes its start value when it first runs, after the nudge, so the first report is
    // 30 + 90 / 6 = 45. A start of 0 taken here would give 20.
    engine::tween::DoAnchorPosY(*content, 120.0f, 0.1f).SetEase(engine::Ease::Linear);
    // Six frames of tween, then two in which nothing moves and no report may come.
    for (int i = 0; i < 8; ++i) engine.RunFrame();
    // The nudge and the tween's first write share a frame: one report, with the tween's value.
    ASSERT_EQ(listener->reports.size(), 6u);
    EXPECT_NEAR(listener->reports[0], 30.0f + (120.0f - 30.0f) / 6.0f, 1e-3f);
    EXPECT_FLOAT_EQ(listener->reports[5], 120.0f);

    // The content goes from 120 to 170 and back, so the position must be compared once per frame,
    // not at each write.
    nudger.by = 50.0f;
    nudger.andBack = true;
    engine.RunFrame();
    EXPECT_EQ(listener->reports.size(), 6u) << "moved and put back within the frame: no report";
}

TEST_F(Scrolling, DragMovesTheContentAndAFlickCarriesOn) {
    scroll->SetMovementType(engine::MovementType::Unrestricted);
    engine.RunFrame();
    fingers.Down(0, {300, 300});
    engine.RunFrame();
    for (int i = 1; i <= 5; ++i) {
        // A step of 40 is past the drag threshold, so the first step begins the drag and the other
        // four carry the content: 4 * 40 = 160.
        fingers.Move(0, {300, 300.0f + 40.0f * static_cast<float>(i)});
        engine.RunFrame();
    }
    // It follows the finger from where the drag began, one move past the press.
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 160.0f);
    fingers.Up(0, {300, 500});
    engine.RunFrame();
    const float released = content->GetAnchoredPosition().y;
    for (int i = 0; i < 30; ++i) engine.RunFrame();
    const float later = content->GetAnchoredPosition().y;
    EXPECT_GT(later, released + 50.0f) << "inertia";
    // Ten seconds. The check wants a velocity of exactly zero, so the slowing has to end in a full
    // stop.
    for (int i = 0; i < 600; ++i) engine.RunFrame();
    EXPECT_EQ(scroll->GetVelocity(), Vec2{}) << "and it comes to rest";
}

TEST_F(Scrolling, ClampedContentStaysInTheView) {
    scroll->SetMovementType(engine::MovementType::Clamped);
    scroll->SetInertia(false);
    engine.RunFrame();
    fingers.Down(0, {300, 300});
    engine.RunFrame();
    fingers.Move(0, {300, 100});  // down: the content's top would leave the view's top
    engine.RunFrame();
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 0.0f);
    // The finger goes 4900 up, far past the range, and even off the screen. The content stops at
    // 2000 - 600 = 1400.
    fingers.Move(0, {300, 5000});
    engine.RunFrame();
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 1400.0f) << "content 2000 high in a 600 view";
    fingers.Up(0, {300, 5000});
    engine.RunFrame();
}

TEST_F(Scrolling, NotDraggableIgnoresTheFinger) {
    scroll->SetMovementType(engine::MovementType::Unrestricted);
    scroll->SetInertia(false);
    scroll->SetDraggable(false);
    engine.RunFrame();
    fingers.Down(0, {300, 300});
    engine.RunFrame();
    // 300 pixels would be plenty to begin a drag. Neither a move nor a report may come of it.
    fingers.Move(0, {300, 600});
    engine.RunFrame();
    fingers.Up(0, {300, 600});
    engine.RunFrame();
    EXPECT_FLOAT_EQ(content->GetAnchoredPosition().y, 0.0f);
    EXPECT_TRUE(listener->reports.empty());
}

}  // namespace
