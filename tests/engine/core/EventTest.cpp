/*
 * Exercises the event list: the order of handlers, removal, changes made during a Raise, and
 * receivers that have been destroyed. Raise calls handlers in the order they were subscribed,
 * working from the list as it stood at the start. Receivers are components owned by an Engine, so
 * destroying one and running a frame shows that the event skips it without an Unsubscribe.
 */
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/EventSink.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Listener : Component {
    std::vector<std::string>* calls = nullptr;
    Event<>* event = nullptr;
    std::string name;
    void Handle() { calls->push_back(name); }
    // Removes its own entry while the event is still calling handlers, which must not make the
    // Raise skip the next one.
    void UnsubscribeSelf() {
        calls->push_back(name + "-leaves");
        event->Unsubscribe(this, &Listener::UnsubscribeSelf);
    }
    // Adds one more Handle entry on every call, so the list grows with each Raise.
    void SubscribeOther() {
        calls->push_back(name + "-adds");
        event->Subscribe(this, &Listener::Handle);
    }
};

struct EventFixture : ::testing::Test {
    Engine e;
    Event<> event;
    std::vector<std::string> calls;
    Listener& Make(std::string name) {
        // The name is copied for the object here and moved into the listener further down; the
        // move has to come last.
        Listener& l = e.CreateObject(name).AddComponent<Listener>();
        l.calls = &calls;
        l.event = &event;
        l.name = std::move(name);
        return l;
    }
};

TEST_F(EventFixture, SubscribeAppendsAndTwiceRunsTwice) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Raise();  // nobody yet: nothing happens
    event.Subscribe(&a, &Listener::Handle);
    event.Subscribe(&b, &Listener::Handle);
    event.Subscribe(&a, &Listener::Handle);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(EventFixture, UnsubscribeRemovesTheMostRecentEqualHandler) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Subscribe(&a, &Listener::Handle);
    event.Subscribe(&b, &Listener::Handle);
    event.Subscribe(&a, &Listener::Handle);
    // The list is a, b, a. Taking out the last a leaves a, b; taking out the first would leave b,
    // a, and the check below would fail.
    event.Unsubscribe(&a, &Listener::Handle);
    event.Unsubscribe(&b, &Listener::SubscribeOther);  // not subscribed: ignored
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventFixture, ARaiseUsesTheListAsItStoodWhenItBegan) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Subscribe(&a, &Listener::UnsubscribeSelf);
    event.Subscribe(&b, &Listener::SubscribeOther);
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"a-leaves", "b-adds"}));
    calls.clear();
    // The list now holds b's SubscribeOther and the Handle added last time. This call appends a
    // second Handle, which does not run until a later Raise, so "b" appears once.
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"b-adds", "b"}));
}

TEST_F(EventFixture, DestroyedReceiverIsSkipped) {
    Listener& a = Make("a");
    Listener& b = Make("b");
    event.Subscribe(&a, &Listener::Handle);
    event.Subscribe(&b, &Listener::Handle);
    e.Destroy(a.GetGameObject());
    e.RunFrame();
    event.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

// A handler declared on a base class, the second base of the receiver, so that
// its address differs from the receiver's.
struct Scorer {
    virtual ~Scorer() = default;
    int score = 0;
    void AddScore(int points) { score += points; }
};
struct Cup : Component, Scorer {};

TEST(EventArgs, AHandlerDeclaredOnABaseSubscribesWithoutACast) {
    Engine e;
    Cup& cup = e.CreateObject("Cup").AddComponent<Cup>();
    Event<int> scored;
    EventSink<int> sink(scored);
    scored.Subscribe(&cup, &Cup::AddScore);  // &Cup::AddScore is a member of Scorer
    // The sink passes the subscription on to the same event, so Raise(2) reaches the cup twice and
    // the score is 4.
    sink.Subscribe(&cup, &Scorer::AddScore);
    scored.Raise(2);
    EXPECT_EQ(cup.score, 4);

    scored.Unsubscribe(static_cast<Scorer*>(&cup), &Scorer::AddScore);
    scored.Raise(1);
    EXPECT_EQ(cup.score, 5) << "one handler left: the same one, through a base pointer";

    Cup& other = e.CreateObject("Other").AddComponent<Cup>();
    // Scorer is not a Component, yet the event must still notice from this pointer that the
    // receiver has been destroyed.
    scored.Subscribe(static_cast<Scorer*>(&other), &Scorer::AddScore);
    e.Destroy(cup.GetGameObject());
    e.Destroy(other.GetGameObject());
    e.RunFrame();
    scored.Raise(1);  // the receivers are gone, even the one that came as a Scorer: skipped
    // One entry of cup and one of other remain: a Raise skips dead receivers but does not remove
    // them from the list.
    EXPECT_EQ(scored.HandlerCount(), 2u);
}

TEST(EventArgs, PassesArgumentsAndFreeFunctions) {
    static int total = 0;
    Event<int> e;
    // The unary plus turns the lambda into a plain function pointer, which Unsubscribe can compare
    // with the subscribed one. A lambda converts only if it captures nothing, so total is static.
    auto add = +[](int v) { total += v; };
    e.Subscribe(add);
    e.Raise(3);
    e.Unsubscribe(add);
    e.Raise(5);
    EXPECT_EQ(total, 3);
}

}  // namespace
