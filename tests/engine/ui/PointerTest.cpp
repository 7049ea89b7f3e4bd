/*
 * Drives a scripted finger over overlapping, nested and masked rects and checks which object hears
 * of it. In the first half, recorders append their events to one shared string, so a single
 * comparison proves the receiver, the kind of event and the order. The second half puts a button
 * under the finger and counts clicks, covering release elsewhere, blocked states and the listeners
 * kept or dropped by its click event. Rects are anchored at the bottom left with their pivot
 * there, so position and size give their screen area directly.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

#include <string>

namespace {

using engine::Vec2;
using uitest::RectSpec;

// Writes every pointer event it gets as "<name>:<event>" into a shared log.
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    // Not owned. It must be set before the first event arrives, because Note writes through it
    // unchecked; Target points it at the fixture's string.
    std::string* log = nullptr;
    Vec2 lastDrag{};
    // Each entry ends in a space, which is why the expected strings end in one too.
    void Note(const char* what) { *log += GetGameObject().GetName() + ":" + what + " "; }
    void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
    void OnBeginDrag(engine::PointerEventData&) override { Note("begin"); }
    void OnDrag(engine::PointerEventData& d) override {
        Note("drag");
        lastDrag = d.position;
    }
    void OnEndDrag(engine::PointerEventData&) override { Note("end"); }
};

class Pointers : public uitest::UiTest {
protected:
    std::string log;

    // The image gives the raycast something to hit and the recorder handles what arrives. A rect
    // with an image alone, like Badge below, is hit but passes its events up to a parent.
    Recorder& Target(const std::string& name, engine::Transform* parent, const RectSpec& spec) {
        engine::RectTransform& rt = Rect(name, parent, spec);
        rt.GetGameObject().AddComponent<engine::Image>();
        auto& r = rt.GetGameObject().AddComponent<Recorder>();
        r.log = &log;
        return r;
    }
};

TEST_F(Pointers, EventsGoToTheTopmostTargetAndBubbleUpToAHandler) {
    // Back and Front overlap; Front is later, so it is on top. Badge is a child
    // of Front with an image but no handler: its events bubble to Front.
    Target("Back", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400}});
    Recorder& front = Target("Front", nullptr, {{0, 0}, {0, 0}, {0, 0}, {300, 300}, {400, 400}});
    // The badge covers 300 to 350 on both axes, so the tap at (310, 310) hits it while (400, 400)
    // hits Front itself.
    engine::RectTransform& badge = Rect("Badge", &front.GetTransform(), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}});
    badge.GetGameObject().AddComponent<engine::Image>();

    Tap({200, 200});
    Tap({400, 400});
    Tap({310, 310});  // on the badge
    EXPECT_EQ(log, "Back:down Back:up Front:down Front:up Front:down Front:up ");

    log.clear();
    front.GetComponent<engine::Image>()->SetRaycastTarget(false);
    badge.GetGameObject().GetComponent<engine::Image>()->SetRaycastTarget(false);
    // This point lies in both squares, Back reaching to 500 and Front starting at 300. With Front
    // no longer a target, the press falls to Back.
    Tap({400, 400});
    EXPECT_EQ(log, "Back:down Back:up ") << "a graphic that is no raycast target lets the press through";

    log.clear();
    Tap({900, 900});
    EXPECT_EQ(log, "") << "nothing under the finger";
}

TEST_F(Pointers, DragBeginsPastTheThresholdAndFollowsTheFinger) {
    Recorder& pad = Target("Pad", nullptr, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {500, 500}});
    fingers.Down(0, {100, 100});
    engine.RunFrame();
    fingers.Move(0, {105, 100});  // under the 10 pixel threshold
    engine.RunFrame();
    // Now 50 pixels from the press (30 across, 40 up), so the drag begins and its first drag event
    // follows in the same frame.
    fingers.Move(0, {130, 140});
    engine.RunFrame();
    fingers.Move(0, {150, 160});
    engine.RunFrame();
    engine.RunFrame();  // held still: no drag event
    fingers.Up(0, {150, 160});
    engine.RunFrame();
    // Two drag events for two moves past the threshold, none for the small move or the still
    // frame. On release, up comes before end.
    EXPECT_EQ(log, "Pad:down Pad:begin Pad:drag Pad:drag Pad:up Pad:end ");
    EXPECT_EQ(pad.lastDrag, (Vec2{150, 160}));
}

TEST_F(Pointers, MaskedAwayPartsTakeNoPress) {
    engine::RectTransform& view = Rect("View", nullptr, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {200, 200}});
    view.GetGameObject().AddComponent<engine::RectMask2D>();
    // The row spans y 150 to 350 but its view ends at 200, so a tap at 250 is inside the row and
    // outside the mask, while 180 is inside both.
    Recorder& row = Target("Row", &view, {{0, 0}, {0, 0}, {0, 0}, {0, 150}, {200, 200}});
    Tap({100, 250});
    EXPECT_EQ(log, "") << "the row's part above the view is cut away";
    Tap({100, 180});
    EXPECT_EQ(log, "Row:down Row:up ");

    log.clear();
    row.GetComponent<engine::Image>()->SetMaskable(false);
    Tap({100, 250});
    EXPECT_EQ(log, "Row:down Row:up ") << "not maskable: not cut";
}

// A whole map of points at once finds what each lookup alone finds: the topmost
// target, nothing where a mask cuts or nothing is, a child under its parent's mask.
TEST_F(Pointers, RaycastEachFindsWhatRaycastFindsPointByPoint) {
    Target("Back", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 400}});
    Target("Front", nullptr, {{0, 0}, {0, 0}, {0, 0}, {300, 300}, {400, 400}});
    engine::RectTransform& view = Rect("View", nullptr, {{0, 0}, {0, 0}, {0, 0}, {800, 0}, {200, 200}});
    view.GetGameObject().AddComponent<engine::RectMask2D>();
    Target("Row", &view, {{0, 0}, {0, 0}, {0, 0}, {0, 150}, {200, 200}});
    engine.RunFrame();
    const std::vector<Vec2> points{{200, 200}, {400, 400}, {650, 650}, {900, 180}, {900, 250}, {1000, 1000}, {50, 50}};
    // One entry per point in the same order, null where nothing is hit.
    const std::vector<engine::Graphic*> each = ui.RaycastEach(points);
    ASSERT_EQ(each.size(), points.size());
    int hits = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(each[i], ui.Raycast(points[i])) << points[i].x << ", " << points[i].y;
        // Counting hits guards against both lookups agreeing on nothing everywhere. Of the seven
        // points, (900, 250) is masked away, and (1000, 1000) and (50, 50) lie outside every rect.
        hits += each[i] != nullptr;
    }
    EXPECT_EQ(hits, 4) << "back, front twice (on top where they overlap), the row inside its view";
    EXPECT_TRUE(ui.RaycastEach({}).empty());
}

class Buttons : public uitest::UiTest {
protected:
    int clicks = 0;
    engine::Button* button = nullptr;

    void SetUp() override {
        engine::RectTransform& rt = Rect("Button", nullptr, {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 100}});
        rt.GetGameObject().AddComponent<engine::Image>();
        button = &rt.GetGameObject().AddComponent<engine::Button>();
        // The listener captures the fixture, so the count belongs to this test alone.
        button->onClick.AddListener([this] { ++clicks; });
    }
};

TEST_F(Buttons, ClickOnReleaseOverTheSameButton) {
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);

    fingers.Down(0, {150, 150});
    engine.RunFrame();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_NE(button->GetTargetGraphic()->DrawColor(), engine::Color::White()) << "pressed shows";
    // The button covers x 100 to 300 and y 100 to 200, so the finger is well off it before it
    // lifts.
    fingers.Move(0, {600, 600});
    engine.RunFrame();
    fingers.Up(0, {600, 600});
    engine.RunFrame();
    EXPECT_EQ(clicks, 1) << "released elsewhere: no click";
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(button->GetTargetGraphic()->DrawColor(), engine::Color::White());
}

TEST_F(Buttons, NoClickWhenNotInteractableDisabledOrHidden) {
    // Each obstacle is undone before the next is set, so every tap is stopped by one cause alone.
    // The last tap does click, which shows that the zero was not due to a button left dead.
    button->SetInteractable(false);
    Tap({150, 150});
    button->SetInteractable(true);
    button->SetEnabled(false);
    Tap({150, 150});
    button->SetEnabled(true);
    button->GetGameObject().SetActive(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    button->GetGameObject().SetActive(true);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

// The UI does not swallow the press: though it lands on the button, the game's input reports the
// touch and the mouse button in the same frame.
TEST_F(Buttons, TheTouchStillReachesTheGame) {
    fingers.Down(0, {150, 150});
    engine.RunFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
}

TEST_F(Buttons, RemoveAllListenersKeepsTheScenesActions) {
    struct Target : engine::Component {
        int calls = 0;
        void Act() { ++calls; }
        static void Reflect(engine::TypeBuilder<Target>& t) { t.Action("Act", &Target::Act); }
    };
    // The scene's call below names its action by the string "Act", which Reflect ties to the
    // method, so the type has to be registered for the name to be found.
    engine.GetTypes().RegisterComponent<Target>("Target");
    auto& target = engine.CreateObject("Target").AddComponent<Target>();
    button->onClick.persistentCalls.push_back({engine::Handle<engine::GameObject>(target.GetGameObject()), "Act"});

    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(&target, &Target::Act);
    Tap({150, 150});
    // The fixture's counting listener was removed with the others, so it stays at 0 while the
    // target is called twice.
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(target.calls, 2) << "the scene's action, then the one added";

    // The frame after Destroy lets the removal take effect before the next tap.
    engine.Destroy(&target.GetGameObject());
    engine.RunFrame();
    Tap({150, 150});  // both callers are gone with their object: nothing runs, nothing breaks
    EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons, AListenerDeclaredOnABaseClassIsAddedWithoutACast) {
    struct Restarter : engine::Component {
        int restarts = 0;
        void Restart() { ++restarts; }
    };
    struct LevelRestarter : Restarter {};
    auto& restarter = engine.CreateObject("Restarter").AddComponent<LevelRestarter>();
    // The type of &LevelRestarter::Restart is a pointer to a member of Restarter, while the object
    // pointer is a LevelRestarter*. AddListener therefore has to accept two different classes, the
    // second a base of the first.
    button->onClick.AddListener(&restarter, &LevelRestarter::Restart);  // a member of Restarter
    Tap({150, 150});
    EXPECT_EQ(restarter.restarts, 1);
}

}  // namespace
