/*
 * Proves that an exception thrown by a UI handler is logged once and doesn't cut the frame short.
 * Each case is a member function that builds its own UI, installs a throwing handler with a
 * counting one after it, and plays the touch that sets them off. The throwing handler first notes
 * the frame and asks for an object's destruction through the shared Doom. The test body then
 * checks the log, the second handler, the per-frame hooks and the destruction, and finally that a
 * scene can still be built at once.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Handle;
using engine::RectTransform;
using engine::Vec2;

// What every throwing handler does before it throws: asks for an object's end,
// so the test sees whether the end of that frame still ran.
struct Doom {
    Engine* engine = nullptr;
    // Destroy takes effect at the end of the frame, and this handle is empty from then on. The
    // test reads that as proof that the frame was finished.
    Handle<GameObject> doomed;
    // Stays at -1 if no handler ran, which the test rules out before it checks anything else.
    long long frame = -1;
    // Has to be called before the throw, since nothing after it in the handler runs.
    void Strike() {
        frame = engine->GetTime().frameCount;
        engine->Destroy(doomed.Get());
    }
};

struct FrameCounter : engine::Component {
    // The numbers of the frames in which Update ran. The test looks for Doom's frame among them.
    std::vector<long long> frames;
    void Update() override { frames.push_back(GetEngine().GetTime().frameCount); }
};

// A pointer handler that throws, and a second one on the same object that counts.
struct BrokenPad : engine::Component, engine::IPointerDownHandler {
    Doom* doom = nullptr;
    void OnPointerDown(engine::PointerEventData&) override {
        doom->Strike();
        throw std::runtime_error("pad broke");
    }
};
struct PadCounter : engine::Component, engine::IPointerDownHandler {
    int* heard = nullptr;
    void OnPointerDown(engine::PointerEventData&) override { ++*heard; }
};

// A click action a scene names, which throws.
struct BrokenAction : engine::Component {
    Doom* doom = nullptr;
    void Act() {
        doom->Strike();
        throw std::runtime_error("no such level");
    }
    // The scene action finds Act by this name, and the expected error line begins with it.
    static void Reflect(engine::TypeBuilder<BrokenAction>& t) { t.Action("Act", &BrokenAction::Act); }
};

// Scroll listeners: the first uses an empty handle, the second counts.
struct BrokenScrollListener : engine::Component {
    Doom* doom = nullptr;
    // Left unassigned on purpose: using it throws, and the log line must say that the handle was
    // empty.
    Handle<engine::Image> gone;
    void Moved(Vec2) {
        doom->Strike();
        gone->SetColor(engine::Color::White());
    }
};
struct ScrollCounter : engine::Component {
    int* heard = nullptr;
    void Moved(Vec2) { ++*heard; }
};

// Declared ahead because the two need each other: ThrowCase points to a member of the class, and
// the class takes ThrowCase as its parameter type.
class ThrowingHandlers;
struct ThrowCase {
    const char* name;
    void (ThrowingHandlers::*play)();
    const char* line;  // the start of the one error line
};

// The members are public because the case table, outside the class, takes the addresses of the
// play functions.
class ThrowingHandlers : public uitest::UiTest, public ::testing::WithParamInterface<ThrowCase> {
public:
    Doom doom;
    int heardAfter = 0;
    FrameCounter* counter = nullptr;

    void SetUp() override {
        doom.engine = &engine;
        doom.doomed = &engine.CreateObject("Doomed");
        counter = &engine.CreateObject("Counter").AddComponent<FrameCounter>();
        engine.RunFrame();
    }

    // With no parent given, the object goes under the canvas, hence paths such as Canvas/Play in
    // the expected lines. Objects from CreateObject stand at the root and are logged by their name
    // alone.
    RectTransform& Target(std::string name, Vec2 at) {
        RectTransform& rt = Rect(std::move(name), nullptr, {{0, 0}, {0, 0}, {0, 0}, at, {200, 200}});
        rt.GetGameObject().AddComponent<engine::Image>();
        return rt;
    }

    void ThrowingButton() {
        auto& button = Target("Play", {100, 100}).GetGameObject().AddComponent<engine::Button>();
        button.onClick.AddListener([this] {
            doom.Strike();
            // A new handle is empty, so the next line throws inside the listener.
            Handle<engine::Image> gone;
            gone->SetColor(engine::Color::White());
        });
        button.onClick.AddListener([this] { ++heardAfter; });
        Tap({150, 150});
    }

    void ThrowingSceneAction() {
        engine.GetTypes().RegisterComponent<BrokenAction>("BrokenAction");
        GameObject& target = engine.CreateObject("Target");
        target.AddComponent<BrokenAction>().doom = &doom;
        auto& button = Target("Play", {100, 100}).GetGameObject().AddComponent<engine::Button>();
        // Scene actions run before listeners added in code, so the throwing one comes first and
        // the counter shows that the event went on.
        button.onClick.persistentCalls.push_back({Handle<GameObject>(target), "Act"});
        button.onClick.AddListener([this] { ++heardAfter; });
        Tap({150, 150});
    }

    void ThrowingPointerHandler() {
        GameObject& pad = Target("Pad", {100, 100}).GetGameObject();
        // Both handlers sit on one object, so the press must reach the second component although
        // the first one threw.
        pad.AddComponent<BrokenPad>().doom = &doom;
        pad.AddComponent<PadCounter>().heard = &heardAfter;
        Tap({150, 150});
    }

    void ThrowingScrollHandler() {
        RectTransform& view = Target("Scroll", {100, 100});
        RectTransform& content = Rect("Content", &view, {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 2000}});
        auto& scroll = view.GetGameObject().AddComponent<engine::ScrollRect>();
        scroll.SetContent(&content);
        scroll.SetMovementType(engine::MovementType::Unrestricted);
        // Without inertia the content stops with the finger. That leaves a single report, and so a
        // single throw and one error line.
        scroll.SetInertia(false);
        auto& broken = engine.CreateObject("Listener").AddComponent<BrokenScrollListener>();
        broken.doom = &doom;
        auto& after = engine.CreateObject("Counter2").AddComponent<ScrollCounter>();
        after.heard = &heardAfter;
        scroll.onValueChanged.Subscribe(&broken, &BrokenScrollListener::Moved);
        scroll.onValueChanged.Subscribe(&after, &ScrollCounter::Moved);
        // The first move, 50 pixels, only begins the drag. The second carries the content by 50,
        // and the release at the same point adds nothing.
        fingers.Down(0, {150, 150});
        engine.RunFrame();
        fingers.Move(0, {150, 200});  // the drag begins
        engine.RunFrame();
        fingers.Move(0, {150, 250});  // the content follows: one report
        engine.RunFrame();
        fingers.Up(0, {150, 250});
        engine.RunFrame();
    }
};

TEST_P(ThrowingHandlers, AreLoggedOnceNamingTheHookAndTheFrameGoesOn) {
    // Opened before the case is played and kept to the end, so a complaint from the scene load
    // below would be counted too.
    engine::LogCapture log;
    (this->*GetParam().play)();
    ASSERT_GT(doom.frame, 0) << "the handler ran";
    ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
    // With a start position of 0, rfind can match only at the beginning, so a result of 0 means
    // that the line starts with the expected text. What follows that text is left open.
    EXPECT_EQ(log.Lines()[0].text.rfind(GetParam().line, 0), 0u) << log.Lines()[0].text;
    EXPECT_EQ(heardAfter, 1) << "the next handler of the same event still ran";
    EXPECT_FALSE(doom.doomed) << "the end of that frame still ran";
    EXPECT_NE(std::find(counter->frames.begin(), counter->frames.end(), doom.frame), counter->frames.end())
        << "the per-frame hooks of that frame still ran";

    // Had the exception left the engine believing it was still inside a frame, the scene would not
    // be built during this call and built would stay false.
    bool built = false;
    EXPECT_TRUE(engine.LoadSceneNow(engine::SceneEntry{"next", [&](engine::Scene&) { built = true; }}));
    EXPECT_TRUE(built) << "outside a frame a scene builds at once";
    EXPECT_EQ(engine.GetActiveScene().GetName(), "next");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "no 'inside a frame' complaint";
}

// The case's name becomes part of the test's name, which GoogleTest limits to letters, digits and
// underscores. A new case needs a unique one and a play function that throws exactly once.
INSTANTIATE_TEST_SUITE_P(
    UiEvents, ThrowingHandlers,
    ::testing::Values(ThrowCase{"ButtonListener", &ThrowingHandlers::ThrowingButton,
                                "onClick of Button on Canvas/Play: Handle<Image> used while empty"},
                      ThrowCase{"SceneAction", &ThrowingHandlers::ThrowingSceneAction,
                                "Act of BrokenAction on Target: no such level"},
                      ThrowCase{"PointerHandler", &ThrowingHandlers::ThrowingPointerHandler,
                                "OnPointerDown of BrokenPad on Canvas/Pad: pad broke"},
                      ThrowCase{"ScrollHandler", &ThrowingHandlers::ThrowingScrollHandler,
                                "onValueChanged of ScrollRect on Canvas/Scroll: Handle<Image> used while empty"}),
    [](const ::testing::TestParamInfo<ThrowCase>& info) { return std::string(info.param.name); });

}  // namespace
