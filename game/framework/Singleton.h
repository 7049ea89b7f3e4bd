#pragma once
// A StaticInstance that refuses duplicates: a second T created while the first
// is alive removes its own object, and Instance keeps the first.

#include "game/framework/StaticInstance.h"

template <class T>
class Singleton : public StaticInstance<T> {
protected:
    Singleton() = default;

    // Destruction of a duplicate is only requested: the derived class's own
    // creation work after this call still runs, as it does for the first one.
    void Awake() override {
        if (this->HasInstance()) {
            this->GetEngine().Destroy(&this->GetGameObject());
            return;
        }
        StaticInstance<T>::Awake();
    }
};
