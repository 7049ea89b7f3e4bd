// Subscriptions that end themselves: a scoped one when it goes, a component's
// Listen when the component is disabled or destroyed, and neither may touch an
// event that went first.

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/EventSink.h"
#include "engine/core/Subscription.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace {

// Adds up the values instead of counting calls. The tests raise 1, 2 and 4, so the sum tells
// exactly which raises arrived.
struct Counter {
    int heard = 0;
    void Hear(int n) { heard += n; }
};

TEST(Subscription, EndsWhenItGoesOrIsEndedAndAMoveKeepsOneSubscription) {
    Event<int> event;
    Counter counter;
    {
        Subscription scoped = event.SubscribeScoped(&counter, &Counter::Hear);
        EXPECT_TRUE(scoped.Active());
        event.Raise(1);
        Subscription moved = std::move(scoped);
        // The moved-from object is read on purpose: it must be inactive, or its destructor could
        // end the subscription that `moved` now holds.
        EXPECT_FALSE(scoped.Active());
        EXPECT_EQ(event.HandlerCount(), 1u);
        event.Raise(2);
    }
    EXPECT_EQ(event.HandlerCount(), 0u);
    event.Raise(4);
    // 1 + 2 = 3: the raise after the move arrived once, and the 4 raised after the scope closed
    // did not arrive.
    EXPECT_EQ(counter.heard, 3);

    Subscription ended = EventSink<int>(event).SubscribeScoped(&counter, &Counter::Hear);
    ended.End();
    EXPECT_FALSE(ended);
    ended.End();  // twice is harmless
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Subscription, ReplacingOneEndsTheOldAndLeavesOtherEqualHandlersAlone) {
    Event<int> event;
    Counter counter;
    event.Subscribe(&counter, &Counter::Hear);  // a plain one, not the scoped one's to remove
    Subscription scoped = event.SubscribeScoped(&counter, &Counter::Hear);
    // The right side subscribes before the assignment ends the old subscription, so three equal
    // handlers exist for a moment and two remain.
    scoped = event.SubscribeScoped(&counter, &Counter::Hear);
    EXPECT_EQ(event.HandlerCount(), 2u);
    scoped.End();
    EXPECT_EQ(event.HandlerCount(), 1u);
}

// The subscription is declared outside the block that owns the event, so the event is destroyed
// first.
TEST(Subscription, OutlivingItsEventItReadsEmptyAndEndsQuietly) {
    Counter counter;
    Subscription scoped;
    {
        auto event = std::make_unique<Event<int>>();
        scoped = event->SubscribeScoped(&counter, &Counter::Hear);
        EXPECT_TRUE(scoped);
    }
    EXPECT_FALSE(scoped);
    scoped.End();  // the event is gone: nothing is touched (AddressSanitizer would say)
}

TEST(Subscription, ACopiedEventKeepsTheHandlersButNotTheScopedSubscriptions) {
    Event<int> event;
    Counter counter;
    Subscription scoped = event.SubscribeScoped(&counter, &Counter::Hear);
    // The copy takes over the handler, but `scoped` is tied to the original event alone. Ending it
    // therefore leaves the copy's handler in place, still pointing at `counter`.
    Event<int> copy = event;
    scoped.End();
    EXPECT_EQ(event.HandlerCount(), 0u);
    EXPECT_EQ(copy.HandlerCount(), 1u);
}

// Subscribes anew on each enabling and has no matching OnDisable: ending the subscription is left
// to Listen. `event` must be set before the component is first enabled, because OnEnable
// dereferences it.
struct Ear : Component {
    Event<int>* event = nullptr;
    int heard = 0;
    void OnEnable() override { Listen(EventSink<int>(*event), this, &Ear::Hear); }
    void Hear(int n) { heard += n; }
};

TEST(Listen, AComponentHearsWhileEnabledOnceAfterEachEnablingAndNotAfterItGoes) {
    Engine e;
    Event<int> event;
    GameObject& object = e.CreateObject("Ear");
    // Keeps OnEnable from running inside AddComponent, when `event` is still null. Activating the
    // object after the pointer is set runs it safely.
    object.SetActive(false);
    Ear& ear = object.AddComponent<Ear>();
    ear.event = &event;
    object.SetActive(true);
    event.Raise(1);
    ear.SetEnabled(false);
    EXPECT_EQ(event.HandlerCount(), 0u);
    event.Raise(2);
    ear.SetEnabled(true);
    ear.SetEnabled(false);
    ear.SetEnabled(true);
    EXPECT_EQ(event.HandlerCount(), 1u) << "one subscription, however often it was enabled";
    event.Raise(4);
    // 1 + 4 = 5: the 2 was raised while the component was disabled, and a doubled subscription
    // would have counted the 4 twice.
    EXPECT_EQ(ear.heard, 5);

    e.Destroy(object);
    // The count is read after a frame has run, so the test does not demand that Destroy
    // unsubscribe at once.
    e.RunFrame();
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Listen, AnEventOwnerThatGoesFirstLeavesTheListenerSafe) {
    Engine e;
    auto event = std::make_unique<Event<int>>();
    GameObject& object = e.CreateObject("Ear");
    object.SetActive(false);
    Ear& ear = object.AddComponent<Ear>();
    ear.event = event.get();
    object.SetActive(true);
    // `ear.event` dangles from here on, so the component must not be enabled again. Disabling and
    // destroying it have to work without following that pointer.
    event.reset();
    ear.SetEnabled(false);  // ends a subscription whose event is gone
    e.Destroy(object);
    e.RunFrame();
}

}  // namespace
