#pragma once
// A Singleton that survives scene loads: it lives from the first scene that
// holds it until the game quits, and copies in later scenes remove themselves.

#include "game/framework/Singleton.h"

template <class T>
class PersistentSingleton : public Singleton<T> {
protected:
    PersistentSingleton() = default;

    // The object is kept across loads even when it is a duplicate: the
    // duplicate's destruction is already requested and goes ahead at the end of the frame.
    void Awake() override {
        Singleton<T>::Awake();
        this->GetEngine().DontDestroyOnLoad(this->GetGameObject());
    }
};
