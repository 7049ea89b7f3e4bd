#pragma once
// Global access to the last created component of type T. The derived class
// names itself: `class Recorder : public StaticInstance<Recorder>`.
// Instance is a handle, so it reads empty once that component is destroyed
// (with its scene, say) or when it belongs to another engine.

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"

template <class T>
class StaticInstance : public engine::Component {
public:
    // The current instance of T, or empty. Written only by the bases.
    [[nodiscard]] static engine::Handle<T> Instance() { return instance_; }

protected:
    StaticInstance() = default;  // a base only: derive as `class X : public StaticInstance<X>`

    // Creation: this component becomes the instance; the last created wins.
    // Derived classes that override it call the base first.
    void Awake() override { instance_ = engine::Handle<T>(static_cast<T*>(this)); }

    // Quitting: the instance is cleared and this object goes away with the game.
    // Derived classes that override it call the base too.
    void OnApplicationQuit() override {
        instance_.Reset();
        GetEngine().Destroy(&GetGameObject());
    }

    // For the derived bases: a live instance is present (absent and destroyed both read empty).
    [[nodiscard]] static bool HasInstance() { return static_cast<bool>(instance_); }

private:
    static inline engine::Handle<T> instance_;
};
