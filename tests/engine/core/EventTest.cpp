#include "engine/core/Engine.h"
#include "engine/core/Event.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Listener : Component {
    std::vector<std::string>* calls = nullptr;
    Event<>* event = nullptr;
    std::string name;
    void Handle() { calls->push_back(name); }
    void UnsubscribeSelf() {
        calls->push_back(name + "-leaves");
        event->Unsubscribe(this, &Listener::UnsubscribeSelf);
    }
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

TEST(EventArgs, PassesArgumentsAndFreeFunctions) {
    static int total = 0;
    Event<int> e;
    auto add = +[](int v) { total += v; };
    e.Subscribe(add);
    e.Raise(3);
    e.Unsubscribe(add);
    e.Raise(5);
    EXPECT_EQ(total, 3);
}

}  // namespace
