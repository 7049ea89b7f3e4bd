// Nothing a hook or a handler throws crosses the frame: whatever it is (a
// std::exception or not), it becomes one error line naming the hook and the
// object, and the rest of the frame, and the frames after it, go on.

#include "Recorder.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

using enginetest::AddRecorder;
using enginetest::Journal;

struct Thrower {
    const char* name;
    std::function<void()> raise;
    const char* logged;  // what the error line says about it
};

const Thrower kThrowers[] = {
    {"a std::exception", [] { throw std::runtime_error("the cup broke"); }, "the cup broke"},
    {"an int", [] { throw 7; }, "not a std::exception"},
    {"a string literal", [] { throw "oops"; }, "not a std::exception"},
};

TEST(HookFailure, AnythingAnUpdateThrowsIsLoggedOnceAndTheFrameGoesOn) {
    for (const Thrower& t : kThrowers) {
        SCOPED_TRACE(t.name);
        engine::Engine e;
        Journal journal;
        AddRecorder(e.CreateObject("Bad"), journal, "bad").onUpdate = [&](auto&) { t.raise(); };
        AddRecorder(e.CreateObject("Good"), journal, "good");
        engine::LogCapture log;
        ASSERT_NO_THROW(e.RunFrames(2));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Update of"), 2) << "one line a frame";
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "Bad"), 2);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, t.logged), 2);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "good.Update"), 2) << "the next component still runs";
    }
}

class Owner : public engine::Component {};

TEST(HookFailure, AGuardedRaiseLogsAThrowingHandlerAndCallsTheOthers) {
    for (const Thrower& t : kThrowers) {
        SCOPED_TRACE(t.name);
        engine::Engine e;
        Owner& owner = e.CreateObject("Owner").AddComponent<Owner>();
        static std::function<void()> first;
        static int secondCalls;
        first = t.raise;
        secondCalls = 0;
        engine::Event<> event;
        event.Subscribe(+[] { first(); });
        event.Subscribe(+[] { ++secondCalls; });
        engine::LogCapture log;
        ASSERT_NO_THROW(e.RaiseGuarded(owner, "onChanged", event));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "onChanged of"), 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, t.logged), 1);
        EXPECT_EQ(secondCalls, 1);
    }
}

}  // namespace
