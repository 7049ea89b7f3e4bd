#pragma once
// A UI element's action list (a button's onClick): the actions set in the
// scene, then the listeners added at run time, called in that order. Copying
// an element copies its scene actions only, as the editor data.
//
//   button.onClick.RemoveAllListeners();   // run-time listeners; scene actions stay
//   button.onClick.AddListener(this, &UIRestartButtonController::Restart);
//   button.onClick.AddListener([h] { h->Restart(); });

#include "engine/core/FieldCodec.h"
#include "engine/core/Handle.h"
#include "engine/ui/PersistentCall.h"

#include <functional>
#include <vector>

namespace engine {

class Component;

class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent& other) : persistentCalls(other.persistentCalls) {}
    UiEvent& operator=(const UiEvent& other) {
        persistentCalls = other.persistentCalls;
        return *this;
    }

    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    // A member of a scene component (or of a base class of it): skipped once the
    // receiver is destroyed.
    template <class R, class C>
        requires(std::is_base_of_v<Object, R> && std::is_base_of_v<C, R>)
    void AddListener(R* receiver, void (C::*method)()) {
        Handle<R> h(receiver);
        listeners_.push_back([h, method] {
            if (R* r = h.Get()) (static_cast<C*>(r)->*method)();
        });
    }
    // Removes the listeners added at run time; the scene's actions stay.
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] int GetListenerCount() const { return static_cast<int>(listeners_.size()); }

    // The scene actions (through the engine's UI actions), then the listeners as they
    // stood, each guarded: one that throws is logged under the action's component, or
    // for a listener under `owner` and `hook` ("onClick of Button on Canvas/Play: ..."),
    // and the rest still run.
    void Invoke(Component& owner, const char* hook) const;

    std::vector<PersistentCall> persistentCalls;  // editor data

private:
    std::vector<std::function<void()>> listeners_;
};

template <>
struct FieldCodec<UiEvent> {
    static constexpr bool kHasReferences = true;
    static void Read(const nlohmann::json& j, UiEvent& v, LoadContext& ctx) {
        FieldCodec<std::vector<PersistentCall>>::Read(j, v.persistentCalls, ctx);
    }
    static void Remap(UiEvent& v, const RemapTable& t) { FieldCodec<std::vector<PersistentCall>>::Remap(v.persistentCalls, t); }
};

}  // namespace engine
