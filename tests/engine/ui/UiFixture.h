/*
 * Touches and rectangles both go through a live engine here. A finger call only stores a report;
 * the engine's next frame runs the reports against the touch tracker, so a touch has no effect
 * until a frame has run. The fixture builds the engine first, attaches the subsystems and the
 * finger source to it, then registers the UI types and puts a canvas at the root. Rectangles hang
 * under that canvas unless a test names another parent.
 */
#pragma once
// An engine with Input, Tweens and the UI, fingers scripted from the test, and
// helpers that build rectangles under a screen canvas.

#include "engine/core/Engine.h"
#include "engine/input/InputSink.h"
#include "engine/input/Input.h"
#include "engine/input/TouchSource.h"
#include "engine/input/TouchTracker.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

// Finger reports queued by the test, delivered at the next frame's input step.
class Fingers final : public engine::TouchSource {
public:
    // The id and point are captured by value because the report runs in a later Poll, after the
    // caller's arguments are gone.
    void Down(int id, engine::Vec2 p) { queue_.push_back([=](engine::TouchTracker& t) { t.FingerDown(id, p); }); }
    void Move(int id, engine::Vec2 p) { queue_.push_back([=](engine::TouchTracker& t) { t.FingerMove(id, p); }); }
    void Up(int id, engine::Vec2 p) { queue_.push_back([=](engine::TouchTracker& t) { t.FingerUp(id, p); }); }
    void Poll(engine::InputSink& sink) override {
        // Reports run in the order they were queued, so a Down and an Up queued before the same
        // frame both arrive in one poll. Clearing afterwards keeps a report from being delivered
        // twice.
        for (auto& report : queue_) report(sink.touches);
        queue_.clear();
    }

private:
    std::vector<std::function<void(engine::TouchTracker&)>> queue_;
};

// Tests fill this by position, so the order of the fields matters. The defaults give a 100 by 100
// rectangle centred on its parent.
struct RectSpec {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 anchoredPosition{};
    engine::Vec2 sizeDelta{100.0f, 100.0f};
};

class UiTest : public ::testing::Test {
protected:
    // Members are initialised in this order: the references below bind to the engine, and the
    // finger source is installed in an input that must already exist.
    engine::Engine engine;
    engine::Input& input = engine.AddSubsystem<engine::Input>();
    engine::Tweens& tweens = engine::Tweens::Of(engine);
    engine::Ui& ui = engine.AddSubsystem<engine::Ui>(engine);
    Fingers& fingers = input.UseSource<Fingers>();
    engine::RectTransform* canvas = nullptr;

    UiTest() {
        engine::RegisterUiTypes(engine.GetTypes());
        engine::GameObject& root = engine.CreateObject("Canvas", std::make_unique<engine::RectTransform>(), nullptr);
        root.AddComponent<engine::Canvas>();
        canvas = dynamic_cast<engine::RectTransform*>(&root.GetTransform());
    }

    engine::RectTransform& Rect(std::string name, engine::Transform* parent, const RectSpec& s = {}) {
        engine::GameObject& o = engine.CreateObject(std::move(name), std::make_unique<engine::RectTransform>(),
                                                    parent ? parent : canvas);
        // A cast to a reference throws on a mismatch, so callers get a real RectTransform or a
        // failed test.
        auto& rt = dynamic_cast<engine::RectTransform&>(o.GetTransform());
        rt.SetAnchorMin(s.anchorMin);
        rt.SetAnchorMax(s.anchorMax);
        rt.SetPivot(s.pivot);
        rt.SetSizeDelta(s.sizeDelta);
        rt.SetAnchoredPosition(s.anchoredPosition);
        return rt;
    }

    // A tap: down this frame, up the next.
    void Tap(engine::Vec2 p, int id = 0) {
        // Tweens running during a tap advance by these two frames as well.
        fingers.Down(id, p);
        engine.RunFrame();
        fingers.Up(id, p);
        engine.RunFrame();
    }
};

}  // namespace uitest
