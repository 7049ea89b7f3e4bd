#pragma once
// Global access to the last created component of type T. The derived class
// names itself: `class Recorder : public StaticInstance<Recorder>`.
// Instance is a handle kept per engine, so it reads empty once that component is
// destroyed (with its scene, say), and another engine has an instance of its own.

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "game/utils/EngineInstance.h"

template <class T>
class StaticInstance : public engine::Component {
public:
    // The current instance of T in `engine`, or empty. Written only by the bases.
    [[nodiscard]] static engine::Handle<T> Instance(engine::Engine& engine) { return Slot(engine); }

protected:
    StaticInstance() = default;  // a base only: derive as `class X : public StaticInstance<X>`

    // Creation: this component becomes the instance; the last created wins.
    // Derived classes that override it call the base first.
    void Awake() override { Slot(this->GetEngine()) = engine::Handle<T>(static_cast<T*>(this)); }

    // Quitting: the instance is cleared and this object goes away with the game.
    // Derived classes that override it call the base too.
    void OnApplicationQuit() override {
        Slot(this->GetEngine()).Reset();
        GetEngine().Destroy(&GetGameObject());
    }

    // For the derived bases: a live instance is present (absent and destroyed both read empty).
    [[nodiscard]] bool HasInstance() { return static_cast<bool>(Slot(this->GetEngine())); }

private:
    static engine::Handle<T>& Slot(engine::Engine& engine) { return VornGames::EngineInstance<T>::In(engine); }
};
