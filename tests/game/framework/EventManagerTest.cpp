/*
 * Checks the game-wide start, win, lose and end events by letting handlers append their names to
 * one list and comparing that list after a raise. Subscribing goes through a sink fetched for an
 * engine, and raising through a function that takes the same engine, so the two meet in a hub
 * which that engine owns. The order of names shows the order of calls, and a name that is absent
 * shows a handler that was skipped. Tests compare handler counts with the count they found, and
 * clear the list between raises they want to tell apart.
 */
#include "game/framework/EventManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Engine;
using engine::Quat;
using engine::Vec3;

namespace {

// At file scope because FreeHandler is a plain function with no object to store into. SetUp
// empties it before each test of the fixture.
std::vector<std::string> calls;

// A listener that can unsubscribe itself, or subscribe a friend, mid-raise.
class Listener : public engine::Component {
public:
    std::string name;
    bool leaveOnCall = false;
    Listener* bringOnCall = nullptr;

    // Records the call first and then changes the win list, so the change happens while that list
    // is being walked. Both switches act on the win list, whichever event made the call.
    void Handle() {
        calls.push_back(name);
        if (leaveOnCall) EventManager::OnWin(GetEngine()).Unsubscribe(this, &Listener::Handle);
        if (bringOnCall) EventManager::OnWin(GetEngine()).Subscribe(bringOnCall, &Listener::Handle);
    }
};

// The name is used for the object before it is moved into the component; the other way round the
// object could be created with an empty name.
Listener& MakeListener(Engine& e, std::string name) {
    Listener& l = e.CreateObject(name).AddComponent<Listener>();
    l.name = std::move(name);
    return l;
}

void FreeHandler() { calls.push_back("free"); }

struct HubEvent {
    const char* name;
    // A sink comes back by value but acts on the engine's own list: what is subscribed through one
    // is seen by a raise and by a sink fetched later.
    engine::EventSink<> (*sink)(Engine&);
    void (*raise)(Engine&);
};

// A new hub event needs a row here to be covered by the tests that loop over the table.
const HubEvent kEvents[] = {
    {"SceneStart", &EventManager::OnSceneStart, &EventManager::SceneStartEvent},
    {"GameStart", &EventManager::OnGameStart, &EventManager::GameStartEvent},
    {"Win", &EventManager::OnWin, &EventManager::WinEvent},
    {"Lose", &EventManager::OnLose, &EventManager::LoseEvent},
    {"SceneEnd", &EventManager::OnSceneEnd, &EventManager::SceneEndEvent},
};

// The hub's lists live as long as the engine, so counts are taken against the
// list as the test found it (a destroyed receiver's entry stays, skipped).
class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Engine e;
};

TEST_F(EventManagerTest, EachRaiseCallsOnlyItsOwnList) {
    for (const HubEvent& ev : kEvents) {
        SCOPED_TRACE(ev.name);
        calls.clear();
        const std::size_t before = ev.sink(e).HandlerCount();
        ev.sink(e).Subscribe(&FreeHandler);
        // Raises all five events with a handler on just one of them. A single "free" proves both
        // that its own raise reached it and that the other four did not.
        for (const HubEvent& other : kEvents) other.raise(e);
        EXPECT_EQ(calls, std::vector<std::string>{"free"});
        ev.sink(e).Unsubscribe(&FreeHandler);
        EXPECT_EQ(ev.sink(e).HandlerCount(), before);
    }
}

TEST_F(EventManagerTest, RaisingWithNobodySubscribedDoesNothingAndReportsNothing) {
    // Capturing begins after the engine is built, so its start-up messages are not counted; a
    // raise to nobody must not log even a warning.
    engine::LogCapture log;
    for (const HubEvent& ev : kEvents) ev.raise(e);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventManagerTest, SubscribeAppendsAndUnsubscribeRemovesTheMostRecentEqualHandler) {
    Listener& a = MakeListener(e, "a");
    Listener& b = MakeListener(e, "b");
    auto win = EventManager::OnWin(e);
    const std::size_t before = win.HandlerCount();
    win.Subscribe(&a, &Listener::Handle);
    win.Subscribe(&b, &Listener::Handle);
    // The same object and method may be subscribed twice, and each entry gets its own call.
    win.Subscribe(&a, &Listener::Handle);
    EventManager::WinEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    calls.clear();
    // One of the two entries for a is taken from a, b, a. Removing b then leaves a single a, and
    // the second removal of b must not touch it.
    win.Unsubscribe(&a, &Listener::Handle);  // a fresh handler value with the same pair
    win.Unsubscribe(&b, &Listener::Handle);
    win.Unsubscribe(&b, &Listener::Handle);  // not in the list any more: nothing happens
    EventManager::WinEvent(e);
    EXPECT_EQ(calls, std::vector<std::string>{"a"});
    win.Unsubscribe(&a, &Listener::Handle);
    EXPECT_EQ(win.HandlerCount(), before);
}

TEST_F(EventManagerTest, ChangesMadeDuringARaiseTakeEffectOnTheNextRaise) {
    Listener& leaver = MakeListener(e, "leaver");
    Listener& after = MakeListener(e, "after");
    Listener& late = MakeListener(e, "late");
    leaver.leaveOnCall = true;
    after.bringOnCall = &late;
    auto win = EventManager::OnWin(e);
    // Both changes are made from inside the raise: leaver takes itself out and after adds late.
    const std::size_t before = win.HandlerCount();
    win.Subscribe(&leaver, &Listener::Handle);
    win.Subscribe(&after, &Listener::Handle);

    EventManager::WinEvent(e);
    // Leaving must not make the walk skip the next entry, and a handler added midway must wait, so
    // this raise calls exactly the two that were there when it began.
    EXPECT_EQ(calls, (std::vector<std::string>{"leaver", "after"}));
    // Without this the second raise would subscribe late again, and the single Unsubscribe below
    // would leave an entry behind.
    after.bringOnCall = nullptr;
    calls.clear();
    EventManager::WinEvent(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"after", "late"}));

    win.Unsubscribe(&after, &Listener::Handle);
    win.Unsubscribe(&late, &Listener::Handle);
    EXPECT_EQ(win.HandlerCount(), before);
}

TEST_F(EventManagerTest, AHandlerWhoseObjectWasDestroyedIsSkipped) {
    Listener& gone = MakeListener(e, "gone");
    Listener& kept = MakeListener(e, "kept");
    auto lose = EventManager::OnLose(e);
    lose.Subscribe(&gone, &Listener::Handle);
    lose.Subscribe(&kept, &Listener::Handle);
    e.Destroy(&gone.GetGameObject());
    // Running a frame lets the destruction finish before the event is raised. After it the
    // reference gone is dangling and must not be used, not even to unsubscribe.
    e.RunFrame();
    EventManager::LoseEvent(e);
    EXPECT_EQ(calls, std::vector<std::string>{"kept"});
    lose.Unsubscribe(&kept, &Listener::Handle);
}

// Position is reset in world space but rotation in local space. Under the parent at (1, 1, 1), a
// local position of zero would leave the object at (1, 1, 1), while the identity local rotation
// leaves it turned with the parent by 30 degrees.
TEST(EventManagerResetTransform, PutsTheObjectAtTheWorldOriginUnrotatedAndKeepsItsScale) {
    Engine e;
    engine::Transform& parent = e.CreateObject("Parent").GetTransform();
    parent.SetPosition({1, 1, 1});
    parent.SetLocalRotation(Quat::Euler(0, 0, 30));
    // The cast gives the null entry the same pointer type as &parent; a braced list can't be
    // deduced from mixed types.
    for (engine::Transform* under : {static_cast<engine::Transform*>(nullptr), &parent}) {
        SCOPED_TRACE(under ? "under a parent" : "at the root");
        engine::Transform& t = e.CreateObject("Store", under).GetTransform();
        t.SetPosition({3, 4, 5});
        t.SetLocalRotation(Quat::Euler(0, 0, 90));
        t.SetLocalScale({2, 2, 2});
        EventManager::ResetTransform(t);
        // Compared with a tolerance because under the parent the world position is worked out
        // through a rotation, which rounds.
        EXPECT_NEAR(Vec3::Distance(t.GetPosition(), Vec3{0, 0, 0}), 0.0f, 1e-5f);
        EXPECT_EQ(t.GetLocalRotation(), Quat::Identity());
        EXPECT_EQ(t.GetLocalScale(), (Vec3{2, 2, 2}));
    }
}

}  // namespace

TEST_F(EventManagerTest, EachEngineHasItsOwnHub) {
    // The second engine lives beside the fixture's. Both listeners write to the same list, so a
    // hub shared between engines would show both names after one raise.
    Engine other;
    Listener& here = MakeListener(e, "here");
    Listener& there = MakeListener(other, "there");
    EventManager::OnWin(e).Subscribe(&here, &Listener::Handle);
    EventManager::OnWin(other).Subscribe(&there, &Listener::Handle);
    EventManager::WinEvent(other);
    EXPECT_EQ(calls, std::vector<std::string>{"there"});
    calls.clear();
    EventManager::WinEvent(e);
    EXPECT_EQ(calls, std::vector<std::string>{"here"});
}
