#pragma once
// The subscribing side of an event that an asset or component owns: listeners add and
// remove handlers, only the owner raises.
//
//   resource.OnValueChanged().Subscribe(this, &LevelTextViewer::UpdateText);
//   Listen(resource.OnValueChanged(), this, &LevelTextViewer::UpdateText);  // a component, until it is disabled

#include "engine/core/Event.h"

#include <cstddef>
#include <type_traits>

namespace engine {

template <class... Args>
class EventSink {
public:
    explicit EventSink(Event<Args...>& event) : event_(event) {}

    template <class R, class C>
        requires std::is_base_of_v<C, R>
    void Subscribe(R* receiver, void (C::*method)(Args...)) const { event_.Subscribe(receiver, method); }
    template <class R, class C>
        requires std::is_base_of_v<C, R>
    void Unsubscribe(R* receiver, void (C::*method)(Args...)) const { event_.Unsubscribe(receiver, method); }
    // Unsubscribed when the returned Subscription goes (engine/core/Subscription.h).
    template <class R, class C>
        requires std::is_base_of_v<C, R>
    [[nodiscard]] Subscription SubscribeScoped(R* receiver, void (C::*method)(Args...)) const {
        return event_.SubscribeScoped(receiver, method);
    }
    void Subscribe(void (*function)(Args...)) const { event_.Subscribe(function); }
    void Unsubscribe(void (*function)(Args...)) const { event_.Unsubscribe(function); }
    [[nodiscard]] std::size_t HandlerCount() const { return event_.HandlerCount(); }

private:
    Event<Args...>& event_;
};

}  // namespace engine
