/*
 * Checks how a press travels from the touch timeline to components. When touch 0 goes down, the
 * input asks the press query which objects lie under that point, then calls OnMouseDown on the
 * components of each object in the answer. The fixture's query notes the point and returns a list
 * the test has filled in, so no real hit testing is involved. The list must be set before the
 * frame with the press runs.
 */
#include "InputFixture.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace engine;
using namespace inputtest;

namespace {

// Counts before running the callback, so a press whose callback throws is still counted.
struct Pressable : Component {
    int presses = 0;
    std::function<void()> onPress;
    void OnMouseDown() override {
        ++presses;
        if (onPress) onPress();
    }
};

struct PressFixture : testing::Test {
    // Touch 0 begins once, moves and lifts. Touch 1 begins in the frame where touch 0 ends, to
    // show that another finger causes no second press.
    Replay r{R"({"frames": [
        {"frame": 0, "touches": [{"id": 0, "phase": "Began", "x": 300, "y": 400}]},
        {"frame": 1, "touches": [{"id": 0, "phase": "Moved", "x": 310, "y": 400}]},
        {"frame": 2, "touches": [{"id": 0, "phase": "Ended", "x": 310, "y": 400},
                                 {"id": 1, "phase": "Began", "x": 9, "y": 9}]},
        {"frame": 3, "touches": [{"id": 1, "phase": "Ended", "x": 9, "y": 9}]}]})"};
    std::vector<Vec2> asked;
    std::vector<Handle<GameObject>> answer;

    void SetUp() override {
        r.input.SetPressQuery([this](Vec2 p) {
            asked.push_back(p);
            return answer;
        });
    }
};

// The answer mixes an active object with two components, an inactive object and an empty handle.
// Only the first may be told, and the empty handle must be passed over without harm.
TEST_F(PressFixture, EveryComponentOfEachActiveObjectUnderThePointerIsToldOnce) {
    GameObject& cup = r.engine.CreateObject("Cup");
    Pressable& a = cup.AddComponent<Pressable>();
    Pressable& b = cup.AddComponent<Pressable>();
    GameObject& hidden = r.engine.CreateObject("Hidden");
    Pressable& h = hidden.AddComponent<Pressable>();
    hidden.SetActive(false);
    answer = {Handle<GameObject>(cup), Handle<GameObject>(hidden), Handle<GameObject>()};

    // Four frames play the whole timeline, so the later landing of touch 1 at 9,9 would show up as
    // a second query.
    r.engine.RunFrames(4);
    EXPECT_EQ(asked, (std::vector<Vec2>{{300, 400}})) << "asked only when the primary button goes down";
    EXPECT_EQ(a.presses, 1);
    EXPECT_EQ(b.presses, 1);
    EXPECT_EQ(h.presses, 0);
}

// The thrower was added first, so it runs before the other component on its object and before the
// second object.
TEST_F(PressFixture, AReceiverDestroyedOrFailingEarlierInThePressIsHandledInTurn) {
    GameObject& first = r.engine.CreateObject("First");
    GameObject& second = r.engine.CreateObject("Second");
    Pressable& thrower = first.AddComponent<Pressable>();
    Pressable& after = first.AddComponent<Pressable>();
    int victimPresses = 0;  // the victim itself is gone after the frame
    second.AddComponent<Pressable>().onPress = [&] { ++victimPresses; };
    thrower.onPress = [&] {
        // The second object is already in the answer when it is destroyed, so its handle has to be
        // checked again when its turn comes.
        r.engine.Destroy(second);
        throw std::runtime_error("cup is full");
    };
    answer = {Handle<GameObject>(first), Handle<GameObject>(second)};

    LogCapture log;
    r.engine.RunFrame();
    // The exception is caught for each receiver and logged with the hook, component type and
    // object name.
    EXPECT_EQ(log.Count(LogLevel::Error, "OnMouseDown of Pressable on First: cup is full"), 1);
    EXPECT_EQ(after.presses, 1) << "one failing receiver does not stop the others";
    EXPECT_EQ(victimPresses, 0) << "destroyed by an earlier receiver of the same press";
}

}  // namespace
