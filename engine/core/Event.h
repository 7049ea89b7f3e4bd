#pragma once
// Event<Args...>: the one multicast event type of the game.
//  - Subscribe appends; the same handler twice runs twice per raise.
//  - Unsubscribe removes the most recent equal handler; an unknown one is ignored.
//  - Raise calls the list as it stood when the raise began: handlers that
//    subscribe or unsubscribe during a raise change the next raise only.
//  - A handler is (receiver, member function); equal pairs are the same handler.
//    A handler whose receiver object was destroyed is skipped, never called.
//  - SubscribeScoped returns a Subscription that unsubscribes when it goes; it
//    reads empty once the event itself is gone (engine/core/Subscription.h).

#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    Event() = default;
    // A copy hears the same handlers; scoped subscriptions stay with the original.
    Event(const Event& other) : list_(other.list_) {}
    Event& operator=(const Event& other) {
        list_ = other.list_;
        return *this;
    }
    ~Event() = default;

    // `method` may be declared on a base class of the receiver: Subscribe(this, &Base::OnWin).
    template <class R, class C>
        requires std::is_base_of_v<C, R>
    void Subscribe(R* receiver, void (C::*method)(Args...)) {
        Replace([&](List& list) { list.push_back(Make(receiver, method)); });
    }
    template <class R, class C>
        requires std::is_base_of_v<C, R>
    void Unsubscribe(R* receiver, void (C::*method)(Args...)) {
        RemoveLast(Make(receiver, method));
    }
    // The same handler, unsubscribed when the returned Subscription is destroyed or ended.
    template <class R, class C>
        requires std::is_base_of_v<C, R>
    [[nodiscard]] Subscription SubscribeScoped(R* receiver, void (C::*method)(Args...)) {
        Handler handler = Make(receiver, method);  // now: the receiver may be half gone when it ends
        Replace([&](List& list) { list.push_back(handler); });
        if (!life_) life_ = std::make_shared<char>();
        return Subscription(life_, this, [handler](void* event) { static_cast<Event*>(event)->RemoveLast(handler); });
    }
    // Free functions (no receiver) for static listeners.
    void Subscribe(void (*function)(Args...)) {
        Replace([&](List& list) { list.push_back(MakeFree(function)); });
    }
    void Unsubscribe(void (*function)(Args...)) { RemoveLast(MakeFree(function)); }

    void Raise(Args... args) const {
        RaiseEach([](const auto& handler) { handler(); }, args...);
    }
    // The same, each handler called through `wrap(handler)`, where `handler()` runs it
    // (the engine guards each one: Engine::RaiseGuarded).
    template <class Wrap>
    void RaiseEach(Wrap&& wrap, Args... args) const {
        std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const Handler& h : *snapshot) wrap([&] { h.invoke(h, args...); });
    }

    [[nodiscard]] std::size_t HandlerCount() const { return list_ ? list_->size() : 0; }
    void Clear() { list_.reset(); }

private:
    struct FreeTag {};
    static constexpr std::size_t kMethodSize = sizeof(void (FreeTag::*)());

    struct Handler {
        ObjectId receiverId{};           // engine objects: checked for life before each call
        const void* receiver = nullptr;  // identity; the object itself when it is alive
        unsigned char method[kMethodSize]{};
        void (*function)(Args...) = nullptr;
        void (*invoke)(const Handler&, Args...) = nullptr;

        bool SameAs(const Handler& o) const {
            return receiver == o.receiver && receiverId == o.receiverId && function == o.function &&
                   std::memcmp(method, o.method, kMethodSize) == 0;
        }
    };
    using List = std::vector<Handler>;

    static Handler MakeFree(void (*function)(Args...)) {
        Handler h;
        h.function = function;
        h.invoke = [](const Handler& self, Args... a) { self.function(a...); };
        return h;
    }

    void RemoveLast(const Handler& probe) {
        if (!list_) return;
        auto found = std::find_if(list_->rbegin(), list_->rend(), [&](const Handler& h) { return h.SameAs(probe); });
        if (found == list_->rend()) return;
        const auto index = static_cast<std::ptrdiff_t>(std::distance(found, list_->rend()) - 1);
        Replace([&](List& list) { list.erase(list.begin() + index); });
    }

    // The receiver's identity is its C part (the class declaring the method), so a
    // handler subscribed through a derived pointer unsubscribes through a base one.
    // An engine object is checked for life before each call, also when it came
    // through an interface pointer (an IClickable).
    template <class R, class C>
    static Handler Make(R* receiver, void (C::*method)(Args...)) {
        static_assert(sizeof(method) == kMethodSize, "member function pointers of one size");
        Handler h;
        h.receiver = static_cast<const C*>(receiver);
        std::memcpy(h.method, &method, kMethodSize);
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, R>) {
            object = receiver;
        } else if constexpr (std::is_polymorphic_v<R>) {
            object = dynamic_cast<const Object*>(receiver);
        }
        if (object) {
            h.receiverId = object->Id();
            h.invoke = [](const Handler& self, Args... a) {
                Object* live = ObjectRegistry::Resolve(self.receiverId);
                if (!live) return;  // receiver destroyed: skipped
                C* target = nullptr;
                if constexpr (std::is_base_of_v<Object, R>) target = static_cast<R*>(live);
                else target = dynamic_cast<C*>(live);
                void (C::*m)(Args...);
                std::memcpy(&m, self.method, kMethodSize);
                (target->*m)(a...);
            };
        } else {
            h.invoke = [](const Handler& self, Args... a) {
                void (C::*m)(Args...);
                std::memcpy(&m, self.method, kMethodSize);
                (const_cast<C*>(static_cast<const C*>(self.receiver))->*m)(a...);
            };
        }
        return h;
    }

    template <class F>
    void Replace(F&& edit) {
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        edit(*next);
        list_ = std::move(next);  // one step: a raise in progress keeps its snapshot
    }

    std::shared_ptr<const List> list_;
    std::shared_ptr<char> life_;  // made on the first scoped subscription; expires with the event
};

}  // namespace engine
