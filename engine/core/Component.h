#pragma once
// Base of every component. The engine calls the hooks below in the order of
// the frame; a component overrides the ones it needs.

#include "engine/core/EventSink.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class Collider3D;

// The frame walks only the components whose type overrides a per-frame or
// fixed-step hook, and contacts are told only to types that override their
// hook; most components have none of them.
enum ComponentHooks : std::uint8_t {
    kUpdateHook = 1,
    kFixedUpdateHook = 2,
    kAllFrameHooks = 3,
    kTriggerEnter2DHook = 4,
    kTriggerExit2DHook = 8,
    kCollisionEnter2DHook = 16,
    kCollisionStay2DHook = 32,
    kCollisionExit2DHook = 64,
    kAllHooks = 127,
};

template <class T>
constexpr std::uint8_t OverriddenFrameHooks();

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // Makes a T and notes which frame and contact hooks its type overrides. A component
    // made any other way is assumed to override them all, which is always correct, only slower.
    template <class T, class... A>
    [[nodiscard]] static std::unique_ptr<T> Make(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        static_cast<Component&>(*c).frameHooks_ = OverriddenFrameHooks<T>();
        return c;
    }
    [[nodiscard]] std::uint8_t FrameHooks() const { return frameHooks_; }

    [[nodiscard]] GameObject& GetGameObject() const { return *gameObject_; }
    [[nodiscard]] Transform& GetTransform() const;
    template <class T>
    [[nodiscard]] T* GetComponent() const;

    // A disabled component gets no per-frame or fixed-step hooks; its routines go on.
    [[nodiscard]] bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;

    [[nodiscard]] bool IsDestroyPending() const override;
    // Rises with every component made in this engine; orders ties "by creation".
    [[nodiscard]] std::uint64_t CreationOrder() const { return creationOrder_; }
    [[nodiscard]] std::string Describe() const override;

    // Runs `routine` up to its first wait. Refused (empty result, log line) when
    // this component's object is inactive. Take routine parameters by value.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    // Subscribes `method` of this component to `sink` until the component is disabled or
    // destroyed, whichever comes first: no OnDisable needs to undo it. Call it from
    // OnEnable to listen on every enabling (from Awake or Start to listen once).
    template <class R, class C, class... Args>
        requires std::is_base_of_v<C, R> && std::is_base_of_v<Component, R>
    void Listen(EventSink<Args...> sink, R* receiver, void (C::*method)(Args...)) {
        listening_.push_back(sink.SubscribeScoped(receiver, method));
    }
    template <class R, class C, class... Args>
        requires std::is_base_of_v<C, R> && std::is_base_of_v<Component, R>
    void Listen(Event<Args...>& event, R* receiver, void (C::*method)(Args...)) {
        Listen(EventSink<Args...>(event), receiver, method);
    }
    // Keeps `subscription` until the component is disabled or destroyed.
    void ListenWhileEnabled(Subscription subscription) { listening_.push_back(std::move(subscription)); }

    // Hooks, called by the engine only.
    virtual void Awake() {}                 // creation: first time the object is active
    virtual void OnEnable() {}              // after Awake and on every re-activation
    virtual void Start() {}                 // the frame after first enabled, before Update
    virtual void Update() {}                // every frame, in creation order
    virtual void FixedUpdate() {}           // every 0.02 s physics step
    virtual void OnDisable() {}
    virtual void OnDestroy() {}             // only if Awake ran
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
    virtual void OnTriggerEnter(Collider3D& /*other*/) {}
    virtual void OnMouseDown() {}           // primary press over this object's collider
    // Engine-side hooks for components that mirror their object elsewhere (physics, UI).
    virtual void OnTransformChanged() {}    // only for listeners, see Transform::AddListener
    virtual void OnDestroyRequested() {}    // the moment Destroy is called on it or its object
    virtual void OnLayerChanged() {}
    // The editor data of a loaded or copied object is all set (fields and
    // references), before its Awake; for components that derive state from fields.
    virtual void OnFieldsLoaded() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledOnce_ = false;   // OnEnable has run at least once
    bool started_ = false;
    bool isEnabledNow_ = false;  // OnEnable ran more recently than OnDisable
    bool destroyPending_ = false;
    bool inStartQueue_ = false;
    std::uint8_t frameHooks_ = kAllHooks;
    long long enabledFrame_ = 0;
    std::uint64_t creationOrder_ = 0;
    int routineCount_ = 0;
    std::vector<Subscription> listening_;  // ended on OnDisable and with the component
};

// A hook the type (or a base between it and Component) declares itself has a
// member pointer of that class; an inherited one is Component's own. A hook
// declared where it cannot be named from here counts as overridden.
template <class T>
constexpr std::uint8_t OverriddenFrameHooks() {
    std::uint8_t hooks = 0;
#define BRIM_NOTE_HOOK(hook, bit, ...)                                                                      \
    if constexpr (requires { &T::hook; }) {                                                                 \
        if constexpr (!std::is_same_v<decltype(&T::hook), void (Component::*)(__VA_ARGS__)>) hooks |= bit; \
    } else {                                                                                                \
        hooks |= bit;                                                                                       \
    }
    BRIM_NOTE_HOOK(Update, kUpdateHook)
    BRIM_NOTE_HOOK(FixedUpdate, kFixedUpdateHook)
    BRIM_NOTE_HOOK(OnTriggerEnter2D, kTriggerEnter2DHook, Collider2D&)
    BRIM_NOTE_HOOK(OnTriggerExit2D, kTriggerExit2DHook, Collider2D&)
    BRIM_NOTE_HOOK(OnCollisionEnter2D, kCollisionEnter2DHook, const Collision2D&)
    BRIM_NOTE_HOOK(OnCollisionStay2D, kCollisionStay2DHook, const Collision2D&)
    BRIM_NOTE_HOOK(OnCollisionExit2D, kCollisionExit2DHook, const Collision2D&)
#undef BRIM_NOTE_HOOK
    return hooks;
}

}  // namespace engine
